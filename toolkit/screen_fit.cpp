// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/screen_fit.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace sorvane {
namespace {

[[nodiscard]] int fitted(int start, int length, int availableStart, int availableLength) noexcept {
    if (length >= availableLength) {
        return availableStart;
    }
    return std::clamp(start, availableStart, availableStart + availableLength - length);
}

// Waits for the window's first exposure: by then a window manager has placed the window and
// framed it, so that the frame's geometry is known.
class FirstExposure final : public QObject {
    Q_OBJECT

public:
    FirstExposure(QWidget& window, QObject& parent)
        : QObject(&parent)
        , m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            watched->removeEventFilter(this);
            if (const QScreen* screen = m_window.screen(); screen != nullptr) {
                const QRect frame = m_window.frameGeometry();
                const QPoint topLeft = fittedTopLeft(frame, screen->availableGeometry());
                if (topLeft != frame.topLeft()) {
                    m_window.move(topLeft);
                }
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

QPoint fittedTopLeft(const QRect& frame, const QRect& available) noexcept {
    return {fitted(frame.left(), frame.width(), available.left(), available.width()),
            fitted(frame.top(), frame.height(), available.top(), available.height())};
}

void keepOnScreenWhenShown(QWidget& window) {
    window.winId();
    QWindow* handle = window.windowHandle();
    handle->installEventFilter(new FirstExposure(window, *handle));
}

} // namespace sorvane

#include "screen_fit.moc"
