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

namespace sorvane::test {
namespace {

constexpr int lightnessMiddle = 128;
// What the program asks of a pair of colours for normal text at level AA.
constexpr double legibleRatio = 4.5;

} // namespace

class DesktopColourSchemeTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(paletteOf(ColourScheme::NoPreference)); }

    void darkTextIsLegible_data() {
        QTest::addColumn<QPalette::ColorRole>("text");
        QTest::addColumn<QPalette::ColorRole>("background");
        QTest::addRow("window") << QPalette::WindowText << QPalette::Window;
        QTest::addRow("button") << QPalette::ButtonText << QPalette::Button;
        QTest::addRow("view") << QPalette::Text << QPalette::Base;
        QTest::addRow("tooltip") << QPalette::ToolTipText << QPalette::ToolTipBase;
    }

    void darkTextIsLegible() {
        QFETCH(QPalette::ColorRole, text);
        QFETCH(QPalette::ColorRole, background);
        const QPalette dark = paletteOf(ColourScheme::Dark);
        const double ratio =
            contrastRatio(toColourValue(dark.color(text)), toColourValue(dark.color(background)));
        QVERIFY2(ratio >= legibleRatio, qPrintable(QString::number(ratio)));
    }

    // Every widget takes the scheme's colours, and takes the theme's back for a light scheme.
    void widgetsShowTheScheme() {
        const QPushButton button(QStringLiteral("色"));
        const auto lightness = [&button](QPalette::ColorRole role) {
            return button.palette().color(role).lightness();
        };
        QVERIFY(lightness(QPalette::Window) > lightnessMiddle);

        QApplication::setPalette(paletteOf(ColourScheme::Dark));
        // Qt tells the widgets of a new palette through posted events.
        QCoreApplication::sendPostedEvents();
        QVERIFY(lightness(QPalette::Window) < lightnessMiddle);
        QVERIFY(lightness(QPalette::Button) < lightnessMiddle);
        QVERIFY(lightness(QPalette::ButtonText) > lightnessMiddle);

        QApplication::setPalette(paletteOf(ColourScheme::Light));
        QCoreApplication::sendPostedEvents();
        QVERIFY(lightness(QPalette::Window) > lightnessMiddle);
        QVERIFY(lightness(QPalette::WindowText) < lightnessMiddle);
    }
};

} // namespace sorvane::test

QTEST_MAIN(sorvane::test::DesktopColourSchemeTest)
#include "desktop_colour_scheme_test.moc"
