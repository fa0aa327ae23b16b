// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colours as CSS writes them, 0xRRGGBB and "#RRGGBB", so that tables read like the codes a user
// sees; the program keeps red in the low byte.

#include "model/colour_rules.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace sorvane::test {

constexpr ColourValue css(std::uint32_t rgb) {
    return (rgb >> 16U & 0xFFU) | (rgb & 0xFF00U) | (rgb & 0xFFU) << 16U;
}

inline std::string cssCode(ColourValue colour) {
    std::array<char, 8> code{};
    std::snprintf(code.data(), code.size(), "#%02X%02X%02X", colour & 0xFFU, colour >> 8U & 0xFFU,
                  colour >> 16U & 0xFFU);
    return std::string{code.data()};
}

} // namespace sorvane::test
