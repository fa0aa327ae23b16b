// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pick/picked_colour.h"

#include "toolkit/qt_values.h"

#include <QColor>
#include <algorithm>
#include <bit>
#include <cmath>

namespace sorvane {
namespace {

constexpr int channelMax = 255;

[[nodiscard]] int channelFromFraction(double fraction) noexcept {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * channelMax));
}

// A channel of fewer or more than eight bits is scaled, not cut, so that its full value is
// still 255 and its zero still 0.
[[nodiscard]] int channelFromMask(std::uint32_t pixel, std::uint32_t mask) noexcept {
    if (mask == 0) {
        return 0;
    }
    const std::uint32_t full = mask >> static_cast<unsigned>(std::countr_zero(mask));
    const std::uint32_t value = (pixel & mask) >> static_cast<unsigned>(std::countr_zero(mask));
    return static_cast<int>(std::lround(static_cast<double>(value) * channelMax / full));
}

} // namespace

std::optional<ColourValue> colourFromFractions(double red, double green, double blue) noexcept {
    if (std::isnan(red) || std::isnan(green) || std::isnan(blue)) {
        return std::nullopt;
    }
    return toColourValue(
        QColor(channelFromFraction(red), channelFromFraction(green), channelFromFraction(blue)));
}

std::uint32_t pixelFromBytes(std::span<const std::uint8_t> bytes, ByteOrder order) noexcept {
    std::uint32_t pixel = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const std::size_t significance =
            order == ByteOrder::LeastSignificantFirst ? at : bytes.size() - 1 - at;
        pixel |= std::uint32_t{bytes[at]} << (8U * significance);
    }
    return pixel;
}

ColourValue colourFromPixel(std::uint32_t pixel, const PixelMasks& masks) noexcept {
    return toColourValue(QColor(channelFromMask(pixel, masks.red),
                                channelFromMask(pixel, masks.green),
                                channelFromMask(pixel, masks.blue)));
}

} // namespace sorvane
