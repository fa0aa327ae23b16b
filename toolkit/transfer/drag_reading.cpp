// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/transfer/drag_reading.h"

#include "toolkit/transfer/colour_offer.h"

#include <QEvent>
#include <QMimeData>
#include <QWidget>
#include <QWindow>

namespace sorvane {

DragReading::DragReading(QWidget& window)
    : QObject(&window)
    , m_window(window) {}

const ColourReading& DragReading::of(const QMimeData& offer) {
    // The window's drags are told to its desktop window first, which there is only once the
    // window is shown; this drag has entered it already, and the next one is heard.
    if (QWindow* window = m_window.windowHandle(); window != m_watched) {
        m_watched = window;
        if (window != nullptr) {
            window->installEventFilter(this);
        }
    }
    if (!m_reading || m_offer != &offer) {
        m_offer = &offer;
        m_reading = readOffer(&offer);
    }
    return *m_reading;
}

bool DragReading::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched && event->type() == QEvent::DragEnter) {
        m_reading.reset();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sorvane
