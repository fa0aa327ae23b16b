// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells a window's first painted frame from the blank it shows when it is mapped.
//
// A freshly mapped window shows either the server's fill of its background pixel or, when it has
// no background, the black root window below it: one colour in both cases. Every program
// measured here draws its first frame with at least three colours (text on a face, a frame around
// a control, anti-aliased edges), so three distinct colours is the sign of the program's own
// pixels. Two would not do: the server's default root weave already has two.

#include <cstddef>
#include <cstdint>
#include <span>

namespace bench {

inline constexpr std::size_t ownPixelsMinimumColours = 3;

enum class ByteOrder { LeastSignificantFirst, MostSignificantFirst };

// An image of 32-bit pixels as the server sends it. Only the bits in `colourMask` are colour:
// a depth-24 pixel's fourth byte is padding with no meaning.
struct PixelFormat {
    std::uint32_t colourMask = 0xFFFFFF;
    ByteOrder byteOrder = ByteOrder::LeastSignificantFirst;
};

[[nodiscard]] bool showsOwnPixels(std::span<const std::uint8_t> image, PixelFormat format) noexcept;

} // namespace bench
