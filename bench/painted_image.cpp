// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painted_image.h"

#include <algorithm>
#include <array>

namespace bench {
namespace {

constexpr std::size_t bytesPerPixel = 4;

std::uint32_t pixelAt(std::span<const std::uint8_t> image, std::size_t offset,
                      ByteOrder order) noexcept {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < bytesPerPixel; ++byte) {
        const std::size_t shift =
            order == ByteOrder::LeastSignificantFirst ? byte : bytesPerPixel - 1 - byte;
        value |= static_cast<std::uint32_t>(image[offset + byte]) << (8 * shift);
    }
    return value;
}

} // namespace

bool showsOwnPixels(std::span<const std::uint8_t> image, PixelFormat format) noexcept {
    std::array<std::uint32_t, ownPixelsMinimumColours> seen{};
    std::size_t distinct = 0;
    for (std::size_t offset = 0; offset + bytesPerPixel <= image.size(); offset += bytesPerPixel) {
        const std::uint32_t colour = pixelAt(image, offset, format.byteOrder) & format.colourMask;
        const std::span<const std::uint32_t> known{seen.data(), distinct};
        if (std::ranges::find(known, colour) != known.end()) {
            continue;
        }
        seen.at(distinct++) = colour;
        if (distinct == seen.size()) {
            return true;
        }
    }
    return false;
}

} // namespace bench
