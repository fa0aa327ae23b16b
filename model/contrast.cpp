// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/contrast.h"

#include <algorithm>
#include <cmath>

namespace sorvane {
namespace {

// sRGB's transfer curve, undone: the channel's share of linear light.
double linearChannel(ColourValue colour, unsigned shift) noexcept {
    const double encoded = static_cast<double>((colour >> shift) & 0xFFU) / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

Verdict atLeast(double ratio, double level) noexcept {
    return ratio >= level ? Verdict::Passes : Verdict::Fails;
}

} // namespace

double relativeLuminance(ColourValue colour) noexcept {
    // A colour value keeps red in the low byte.
    return 0.2126 * linearChannel(colour, 0U) + 0.7152 * linearChannel(colour, 8U) +
           0.0722 * linearChannel(colour, 16U);
}

double contrastRatio(ColourValue first, ColourValue second) noexcept {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastVerdicts judgeContrast(double ratio) noexcept {
    return {.normalAA = atLeast(ratio, 4.5),
            .normalAAA = atLeast(ratio, 7.0),
            .largeAA = atLeast(ratio, 3.0),
            .largeAAA = atLeast(ratio, 4.5)};
}

} // namespace sorvane
