// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/screen_colour_picker.h"

#include <QTimer>
#include <QWidget>
#include <utility>

namespace sorvane {

ScreenColourPicker::ScreenColourPicker(QWidget& window, Finished finished)
    : QObject(&window)
    , m_window(window)
    , m_finished(std::move(finished)) {}

void ScreenColourPicker::start() {
    QTimer::singleShot(0, this, [this] { m_finished(ScreenPick{PickOutcome::Unavailable}); });
}

} // namespace sorvane
