// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <array>
#include <string>

namespace sorvane {
namespace {

constexpr std::array<const char*, 3> displayVariables{"DISPLAY", "WAYLAND_DISPLAY",
                                                      "QT_QPA_PLATFORM"};

[[nodiscard]] bool isSet(const char* value) noexcept {
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string> missingDisplay(const EnvironmentLookup& variable) {
    for (const char* name : displayVariables) {
        if (isSet(variable(name))) {
            return std::nullopt;
        }
    }
    return "no display to open the window on (DISPLAY is not set)";
}

std::string unopenableDisplay(const EnvironmentLookup& variable) {
    std::string named;
    for (const char* name : displayVariables) {
        if (const char* value = variable(name); isSet(value)) {
            named.append(named.empty() ? "" : ", ").append(name).append("=").append(value);
        }
    }
    return "cannot open the display (" + named + ")";
}

std::optional<std::string> colourlessScreen(int depth) {
    constexpr int leastDepth = 15;
    if (depth >= leastDepth) {
        return std::nullopt;
    }
    return "the display cannot show the colours (" + std::to_string(depth) +
           " bits a pixel; the window needs " + std::to_string(leastDepth) + " or more)";
}

} // namespace sorvane
