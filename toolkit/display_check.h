// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the program has a display to open its window on. Qt aborts with a core dump when it
// finds none; the program says so in one line instead.

#include <functional>
#include <optional>
#include <string>

namespace sorvane {

/// Reads one environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// Why the window cannot open, or nothing when an X display, a Wayland display or a Qt
/// platform is named. An empty variable counts as not set.
[[nodiscard]] std::optional<std::string> missingDisplay(const EnvironmentLookup& variable);

} // namespace sorvane
