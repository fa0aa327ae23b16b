// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painted_image.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bench {
namespace {

struct ImageCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
    PixelFormat format;
    bool ownPixels;
};

constexpr PixelFormat depth24{.colourMask = 0xFFFFFF,
                              .byteOrder = ByteOrder::LeastSignificantFirst};
constexpr PixelFormat depth24Msb{.colourMask = 0xFFFFFF,
                                 .byteOrder = ByteOrder::MostSignificantFirst};
constexpr PixelFormat depth32{.colourMask = 0xFFFFFFFF,
                              .byteOrder = ByteOrder::LeastSignificantFirst};

// Pixels whose colour bytes agree and whose fourth byte differs: the same colour at depth 24
// under either byte order, as long as the order says which byte is the padding.
const std::vector<std::uint8_t> paddingOnlyLsb{0x10, 0x20, 0x30, 0x00, 0x10, 0x20,
                                               0x30, 0x7F, 0x10, 0x20, 0x30, 0xFF};
const std::vector<std::uint8_t> paddingOnlyMsb{0x00, 0x10, 0x20, 0x30, 0x7F, 0x10,
                                               0x20, 0x30, 0xFF, 0x10, 0x20, 0x30};

class ShowsOwnPixels : public testing::TestWithParam<ImageCase> {};

TEST_P(ShowsOwnPixels, CountsDistinctColours) {
    const ImageCase& image = GetParam();
    EXPECT_EQ(showsOwnPixels(image.bytes, image.format), image.ownPixels);
}

INSTANTIATE_TEST_SUITE_P(
    Images, ShowsOwnPixels,
    testing::Values(ImageCase{"Empty", {}, depth24, false},
                    ImageCase{"UniformFill", std::vector<std::uint8_t>(std::size_t{4000}, 0xEF),
                              depth24, false},
                    // The server's root weave: black and white, and still no program's pixels.
                    ImageCase{"TwoColours",
                              {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0},
                              depth24,
                              false},
                    ImageCase{"ThreeColoursLastPixelDecides",
                              {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0},
                              depth24,
                              true},
                    ImageCase{"PaddingIsNoColour", paddingOnlyLsb, depth24, false},
                    ImageCase{"PaddingIsNoColourMsbFirst", paddingOnlyMsb, depth24Msb, false},
                    // Read in the wrong order, the padding lands among the colour bits.
                    ImageCase{"ByteOrderDecidesWhichByteIsPadding", paddingOnlyMsb, depth24, true},
                    ImageCase{"AlphaIsColourAtDepth32", paddingOnlyLsb, depth32, true},
                    // A partial pixel at the end is no pixel.
                    ImageCase{
                        "TrailingBytesIgnored", {1, 1, 1, 0, 2, 2, 2, 0, 3, 3}, depth24, false}),
    [](const testing::TestParamInfo<ImageCase>& info) { return info.param.name; });

} // namespace
} // namespace bench
