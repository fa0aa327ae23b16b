// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the program has a display to open its window on, and what it says when it has none.
// Qt aborts with a core dump when it finds none, or cannot open the one it is given; the
// program says so in one line instead.

#include <functional>
#include <optional>
#include <string>

namespace sorvane {

/// Reads one environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// Why the window cannot open, or nothing when an X display, a Wayland display or a Qt
/// platform is named. An empty variable counts as not set.
[[nodiscard]] std::optional<std::string> missingDisplay(const EnvironmentLookup& variable);

/// Why the window could not open when Qt could not open the display it was given: the
/// variables that name it, as set.
[[nodiscard]] std::string unopenableDisplay(const EnvironmentLookup& variable);

/// Why the window cannot show its colours on a screen of depth bits a pixel, or nothing where
/// it can. Qt paints in 15 bits a pixel and more; on fewer it paints nothing at all.
[[nodiscard]] std::optional<std::string> colourlessScreen(int depth);

} // namespace sorvane
