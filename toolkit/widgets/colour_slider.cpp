// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/colour_slider.h"

#include <QKeyEvent>
#include <optional>

namespace sorvane {
namespace {

constexpr int lowest = 0;
constexpr int highest = 255;
constexpr int page = 25;

// Right, Down and Page Down move towards 255. Qt's scroll bars turn their keys around to
// scroll documents, which sends Right and Left the wrong way on a horizontal bar.
[[nodiscard]] std::optional<QAbstractSlider::SliderAction> actionFor(int key) noexcept {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return std::nullopt;
    }
}

} // namespace

ColourSlider::ColourSlider(int value, QWidget& parent)
    : QScrollBar(Qt::Horizontal, &parent) {
    setRange(lowest, highest);
    setSingleStep(1);
    setPageStep(page);
    setValue(value);
    // A drag changes the value once, where the thumb is let go.
    setTracking(false);
    // Qt's scroll bars never take the focus by themselves.
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSlider::keyPressEvent(QKeyEvent* event) {
    const auto action = actionFor(event->key());
    if (!action) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(*action);
    event->accept();
}

} // namespace sorvane
