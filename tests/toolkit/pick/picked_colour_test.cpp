// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A colour picked from the screen, from the form the desktop hands it over in: the portal's
// fractions of sRGB, rounded and clamped, and an X11 pixel read by its byte order and its
// visual's masks.

#include "toolkit/pick/picked_colour.h"

#include <QObject>
#include <QTest>
#include <array>
#include <limits>
#include <vector>

Q_DECLARE_METATYPE(std::optional<sorvane::ColourValue>)
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(sorvane::ByteOrder)
Q_DECLARE_METATYPE(sorvane::PixelMasks)

namespace sorvane::test {
namespace {

constexpr ColourValue rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | green << 8U | blue << 16U;
}

constexpr PixelMasks rgb888{0xFF0000, 0x00FF00, 0x0000FF};

} // namespace

class PickedColourTest final : public QObject {
    Q_OBJECT

private slots:
    // Every channel value a portal can mean comes back as itself, in each of the three places.
    void fractionsOfEveryChannelValueComeBackExactly() {
        for (std::uint32_t value = 0; value <= 255; ++value) {
            const double fraction = value / 255.0;
            QCOMPARE(colourFromFractions(fraction, 0, 0), rgb(value, 0, 0));
            QCOMPARE(colourFromFractions(0, fraction, 0), rgb(0, value, 0));
            QCOMPARE(colourFromFractions(0, 0, fraction), rgb(0, 0, value));
        }
    }

    void fractionsRoundAndClamp_data() {
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::addColumn<std::optional<ColourValue>>("colour");
        constexpr double infinity = std::numeric_limits<double>::infinity();
        const double notANumber = std::numeric_limits<double>::quiet_NaN();
        QTest::addRow("half way rounds up, quarters to the nearest")
            << 0.5 << 0.25 << 0.75 << std::optional{rgb(128, 64, 191)};
        QTest::addRow("rounded, not cut")
            << 0.999 << 0.001 << 0.003 << std::optional{rgb(255, 0, 1)};
        QTest::addRow("below 0 and above 1 clamp")
            << -0.2 << 1.3 << -0.0 << std::optional{rgb(0, 255, 0)};
        QTest::addRow("infinities clamp")
            << infinity << -infinity << 1.0 << std::optional{rgb(255, 0, 255)};
        QTest::addRow("not a number in any channel is no colour")
            << 0.5 << notANumber << 0.5 << std::optional<ColourValue>{};
    }

    void fractionsRoundAndClamp() {
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QFETCH(std::optional<ColourValue>, colour);
        QCOMPARE(colourFromFractions(red, green, blue), colour);
    }

    void pixelFromBytes_data() {
        QTest::addColumn<std::vector<std::uint8_t>>("bytes");
        QTest::addColumn<ByteOrder>("order");
        QTest::addColumn<std::uint32_t>("pixel");
        const std::vector<std::uint8_t> four{0x12, 0x34, 0x56, 0x78};
        QTest::addRow("32 bits, least significant first")
            << four << ByteOrder::LeastSignificantFirst << 0x78563412U;
        QTest::addRow("32 bits, most significant first")
            << four << ByteOrder::MostSignificantFirst << 0x12345678U;
        QTest::addRow("24 bits, least significant first")
            << std::vector<std::uint8_t>{0xAB, 0xCD, 0xEF} << ByteOrder::LeastSignificantFirst
            << 0xEFCDABU;
        QTest::addRow("16 bits, most significant first")
            << std::vector<std::uint8_t>{0xF8, 0x1F} << ByteOrder::MostSignificantFirst << 0xF81FU;
    }

    void pixelFromBytes() {
        QFETCH(std::vector<std::uint8_t>, bytes);
        QFETCH(ByteOrder, order);
        QFETCH(std::uint32_t, pixel);
        QCOMPARE(sorvane::pixelFromBytes(bytes, order), pixel);
    }

    void colourFromPixel_data() {
        QTest::addColumn<std::uint32_t>("pixel");
        QTest::addColumn<PixelMasks>("masks");
        QTest::addColumn<ColourValue>("colour");
        QTest::addRow("24-bit red, green, blue") << 0x123456U << rgb888 << rgb(0x12, 0x34, 0x56);
        QTest::addRow("bits above the masks ignored")
            << 0xFF123456U << rgb888 << rgb(0x12, 0x34, 0x56);
        QTest::addRow("blue in the high byte")
            << 0x563412U << PixelMasks{0x0000FF, 0x00FF00, 0xFF0000} << rgb(0x12, 0x34, 0x56);
        // Five bits of red and blue, six of green: full stays full, half rounds to the nearest.
        const PixelMasks rgb565{0xF800, 0x07E0, 0x001F};
        QTest::addRow("16-bit, full channels") << 0xFFFFU << rgb565 << rgb(255, 255, 255);
        QTest::addRow("16-bit, one step each")
            << (1U << 11U | 1U << 5U | 1U) << rgb565 << rgb(8, 4, 8);
        QTest::addRow("16-bit, red half way") << (16U << 11U) << rgb565 << rgb(132, 0, 0);
        const PixelMasks rgb101010{0x3FF00000, 0x000FFC00, 0x000003FF};
        QTest::addRow("30-bit deep colour")
            << (1023U << 20U | 512U << 10U | 2U) << rgb101010 << rgb(255, 128, 0);
    }

    void colourFromPixel() {
        QFETCH(std::uint32_t, pixel);
        QFETCH(PixelMasks, masks);
        QFETCH(ColourValue, colour);
        QCOMPARE(sorvane::colourFromPixel(pixel, masks), colour);
    }
};

} // namespace sorvane::test

QTEST_APPLESS_MAIN(sorvane::test::PickedColourTest)
#include "picked_colour_test.moc"
