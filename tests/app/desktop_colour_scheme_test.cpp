// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours each scheme gives the widgets: the dark ones legible, and the theme's own back
// for light; the desktop test follows the portal's scheme as the window starts and changes.

#include "app/desktop_colour_scheme.h"
#include "model/contrast.h"
#include "toolkit/qt_values.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(sorvane::Appearance)

namespace sorvane::test {
namespace {

constexpr int lightnessMiddle = 128;

} // namespace

class DesktopColourSchemeTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(paletteOf({})); }

    // Every text on its own background, and disabled text on the window, in each palette of the
    // program's own: AA's ratio for the dark one, AAA's for higher contrast.
    void textIsLegible_data() {
        QTest::addColumn<Appearance>("appearance");
        QTest::addColumn<double>("ratio");
        QTest::addRow("dark") << Appearance{.scheme = ColourScheme::Dark} << 4.5;
        QTest::addRow("higherContrast") << Appearance{.highContrast = true} << 7.0;
        QTest::addRow("higherContrastDark")
            << Appearance{.scheme = ColourScheme::Dark, .highContrast = true} << 7.0;
    }

    void textIsLegible() {
        QFETCH(Appearance, appearance);
        QFETCH(double, ratio);
        const QPalette palette = paletteOf(appearance);
        const auto legible = [&palette, ratio](QPalette::ColorGroup group, QPalette::ColorRole text,
                                               QPalette::ColorRole background) {
            const double seen = contrastRatio(toColourValue(palette.color(group, text)),
                                              toColourValue(palette.color(group, background)));
            if (seen < ratio) {
                qWarning("role %d on role %d: %.2f:1", text, background, seen);
            }
            return seen >= ratio;
        };
        QVERIFY(legible(QPalette::Active, QPalette::WindowText, QPalette::Window));
        QVERIFY(legible(QPalette::Active, QPalette::ButtonText, QPalette::Button));
        QVERIFY(legible(QPalette::Active, QPalette::Text, QPalette::Base));
        QVERIFY(legible(QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase));
        if (appearance.highContrast) {
            QVERIFY(legible(QPalette::Active, QPalette::HighlightedText, QPalette::Highlight));
            QVERIFY(legible(QPalette::Disabled, QPalette::WindowText, QPalette::Window));
        }
    }

    // Every widget takes the scheme's colours, and takes the theme's back for a light scheme.
    void widgetsShowTheScheme() {
        const QPushButton button(QStringLiteral("色"));
        const auto lightness = [&button](QPalette::ColorRole role) {
            return button.palette().color(role).lightness();
        };
        QVERIFY(lightness(QPalette::Window) > lightnessMiddle);

        QApplication::setPalette(paletteOf({.scheme = ColourScheme::Dark}));
        // Qt tells the widgets of a new palette through posted events.
        QCoreApplication::sendPostedEvents();
        QVERIFY(lightness(QPalette::Window) < lightnessMiddle);
        QVERIFY(lightness(QPalette::Button) < lightnessMiddle);
        QVERIFY(lightness(QPalette::ButtonText) > lightnessMiddle);

        QApplication::setPalette(paletteOf({.scheme = ColourScheme::Light}));
        QCoreApplication::sendPostedEvents();
        QVERIFY(lightness(QPalette::Window) > lightnessMiddle);
        QVERIFY(lightness(QPalette::WindowText) < lightnessMiddle);
    }
};

} // namespace sorvane::test

QTEST_MAIN(sorvane::test::DesktopColourSchemeTest)
#include "desktop_colour_scheme_test.moc"
