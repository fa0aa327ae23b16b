// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/display_check.h"

#include <array>

namespace sorvane {

std::optional<std::string> missingDisplay(const EnvironmentLookup& variable) {
    constexpr std::array<const char*, 3> displayVariables{"DISPLAY", "WAYLAND_DISPLAY",
                                                          "QT_QPA_PLATFORM"};
    for (const char* name : displayVariables) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            return std::nullopt;
        }
    }
    return "no display to open the window on (DISPLAY is not set)";
}

} // namespace sorvane
