// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scheme Plasma's colour file states, and the widgets' colours under each scheme; the
// desktop test follows the portal's scheme as the window starts and as it changes.

#include "app/desktop_colour_scheme.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace sorvane::test {
namespace {

constexpr int lightnessMiddle = 128;

} // namespace

class DesktopColourSchemeTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { showColourScheme(ColourScheme::NoPreference); }

    void plasmaColours_data() {
        QTest::addColumn<QByteArray>("kdeglobals");
        QTest::addColumn<ColourScheme>("scheme");
        QTest::addRow("breeze") << QByteArray("[Colors:Window]\nBackgroundNormal=239,240,241\n"
                                              "ForegroundNormal=35,38,39\n")
                                << ColourScheme::Light;
        QTest::addRow("breezeDark") << QByteArray("[General]\nColorScheme=BreezeDark\n\n"
                                                  "[Colors:Window]\nBackgroundNormal=32,35,38\n"
                                                  "ForegroundNormal=252,252,252\n")
                                    << ColourScheme::Dark;
        QTest::addRow("spacesAfterCommas") << QByteArray("[Colors:Window]\nBackgroundNormal=32, "
                                                         "35, 38\nForegroundNormal=252, 252, "
                                                         "252\n")
                                           << ColourScheme::Dark;
        QTest::addRow("noWindowColours")
            << QByteArray(
                   "[Colors:View]\nBackgroundNormal=20,22,24\nForegroundNormal=252,252,252\n")
            << ColourScheme::NoPreference;
        QTest::addRow("twoChannels") << QByteArray("[Colors:Window]\nBackgroundNormal=32,35\n"
                                                   "ForegroundNormal=252,252,252\n")
                                     << ColourScheme::NoPreference;
        QTest::addRow("beyondAByte") << QByteArray("[Colors:Window]\nBackgroundNormal=32,35,380\n"
                                                   "ForegroundNormal=252,252,252\n")
                                     << ColourScheme::NoPreference;
        QTest::addRow("aNameForAColour") << QByteArray("[Colors:Window]\nBackgroundNormal=black\n"
                                                       "ForegroundNormal=white\n")
                                         << ColourScheme::NoPreference;
        QTest::addRow("empty") << QByteArray() << ColourScheme::NoPreference;
    }

    void plasmaColours() {
        QFETCH(QByteArray, kdeglobals);
        QFETCH(ColourScheme, scheme);
        const QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("kdeglobals")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kdeglobals);
        file.close();
        QCOMPARE(schemeOfPlasmaColours(file.fileName()), scheme);
    }

    void plasmaColoursOfAFileThatIsNotThere() {
        QCOMPARE(schemeOfPlasmaColours(QStringLiteral("/nonexistent/kdeglobals")),
                 ColourScheme::NoPreference);
    }

    // Every widget takes the scheme's colours, and takes the theme's back when the desktop
    // states no preference.
    void widgetsShowTheScheme() {
        const QPushButton button(QStringLiteral("色"));
        const auto lightness = [&button](QPalette::ColorRole role) {
            return button.palette().color(role).lightness();
        };
        QVERIFY(lightness(QPalette::Window) > lightnessMiddle);

        showColourScheme(ColourScheme::Dark);
        QTRY_VERIFY(lightness(QPalette::Window) < lightnessMiddle);
        QVERIFY(lightness(QPalette::Button) < lightnessMiddle);
        QVERIFY(lightness(QPalette::ButtonText) > lightnessMiddle);
        QVERIFY(lightness(QPalette::WindowText) > lightnessMiddle);

        showColourScheme(ColourScheme::NoPreference);
        QTRY_VERIFY(lightness(QPalette::Window) > lightnessMiddle);
        QVERIFY(lightness(QPalette::WindowText) < lightnessMiddle);
    }
};

} // namespace sorvane::test

QTEST_MAIN(sorvane::test::DesktopColourSchemeTest)
#include "desktop_colour_scheme_test.moc"
