// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Builds the main window from the control table: the window itself, its menu and every control
// in its initial state, each named as in the table. Connects no notification, so nothing the
// building sets reaches the window's handlers.

#include "window/control_ids.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>

namespace sorvane {

/// The widgets of the built window, found once by their controls; the window owns them.
struct WindowControls {
    PerControl<Label, QLabel*> labels;
    PerControl<Slider, QScrollBar*> sliders;
    PerControl<Button, QPushButton*> buttons;
    PerControl<CheckBox, QCheckBox*> checkBoxes;
    PerControl<MenuItem, QAction*> menuItems;
};

[[nodiscard]] WindowControls buildWindow(QMainWindow& window);

/// The widget of any control of the client area.
[[nodiscard]] QWidget& widgetOf(const WindowControls& controls, const Control& control);

} // namespace sorvane
