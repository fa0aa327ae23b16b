// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the parts of a scroll bar are drawn, so that tests can click an arrow, the track or the
// thumb as a user would, whatever the style.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace sorvane::test {

[[nodiscard]] inline QRect partOf(const QScrollBar& slider, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.state |= QStyle::State_Horizontal;
    return slider.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &slider);
}

} // namespace sorvane::test
