// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colours as CSS writes them, 0xRRGGBB and "#RRGGBB", so that tables read like the codes a user
// sees; the program keeps red in the low byte.

#include "model/colour_rules.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvane::test {

constexpr ColourValue css(std::uint32_t rgb) {
    return (rgb >> 16U & 0xFFU) | (rgb & 0xFF00U) | (rgb & 0xFFU) << 16U;
}

inline std::string cssCode(ColourValue colour) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string code{"#"};
    for (const unsigned shift : {0U, 8U, 16U}) {
        code += digits[colour >> (shift + 4U) & 0xFU];
        code += digits[colour >> shift & 0xFU];
    }
    return code;
}

} // namespace sorvane::test
