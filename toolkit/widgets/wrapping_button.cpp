// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace sorvane {

WrappingButton::WrappingButton(const QString& caption, QWidget& parent)
    : QPushButton(caption, &parent) {}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect textBox = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed button moves its caption as far as the style moves Qt's own labels.
    if (option.state.testAnyFlags(QStyle::State_Sunken | QStyle::State_On)) {
        textBox.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(textBox, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace sorvane
