// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's sliders: horizontal scroll bars from 0 to 255 that report a value once it is
// settled and are worked from the keyboard as well as with the mouse.

#include <QScrollBar>

namespace sorvane {

class ColourSlider final : public QScrollBar {
    Q_OBJECT

public:
    ColourSlider(int value, QWidget& parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace sorvane
