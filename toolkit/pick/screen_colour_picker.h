// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Picks one colour from anywhere on the screen for the window: through the desktop's portal
// where one answers, otherwise, on X11, by a crosshair pointer over the whole screen whose
// click reads that pixel and which Esc or the right button cancels. Nothing blocks while the
// user picks.

#include "window/window_port.h"

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

namespace sorvane {

class PickAttempt;

class ScreenColourPicker final : public QObject {
    Q_OBJECT

public:
    using Finished = std::function<void(const ScreenPick&)>;

    /// The window is the one a portal's dialog belongs to; finished hears every pick's end.
    ScreenColourPicker(QWidget& window, Finished finished);

    /// Returns at once; finished runs later, exactly once, from the event loop. A start while a
    /// pick is under way gives the earlier one up, and its end is never told.
    void start();

private:
    void portalEnded(const std::optional<ScreenPick>& pick);
    void pickOnX11();
    void attemptEnded(const ScreenPick& pick);
    void giveUpAttempt();

    QWidget& m_window;
    Finished m_finished;
    /// The way of picking under way, owned as a child; none between picks.
    PickAttempt* m_attempt = nullptr;
    /// Numbers the picks, so that each asks the portal for a request of its own.
    unsigned m_picks = 0;
};

} // namespace sorvane
