// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One way of picking a colour from the screen, under way: the desktop's portal, or the pointer
// grabbed on X11. It tells its end at most once, always from the event loop; given up, it lets go
// at once of what it holds of the desktop and tells nothing.

#include "window/window_port.h"

#include <QObject>
#include <functional>
#include <optional>

namespace sorvane {

class PickAttempt : public QObject {
    Q_OBJECT

public:
    /// The pick's end, or nothing where this way cannot pick on this desktop.
    using Ended = std::function<void(const std::optional<ScreenPick>&)>;

    ~PickAttempt() override = default;
    Q_DISABLE_COPY_MOVE(PickAttempt)

    /// The end is never told, and what the attempt holds is let go before this returns.
    void abandon();

protected:
    PickAttempt(QObject& owner, Ended ended);

    /// Lets go of what the attempt holds, then tells the end, unless it was told or the attempt
    /// abandoned before.
    void end(const std::optional<ScreenPick>& pick);

    /// Lets go of the grabs, requests and connections the attempt holds; runs again harmlessly.
    virtual void release() = 0;

private:
    Ended m_ended;
};

} // namespace sorvane
