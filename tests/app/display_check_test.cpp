// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the program has a display to open its window on, and what it says when it cannot open
// the one it is given.

#include "app/display_check.h"

#include <QHash>
#include <QObject>
#include <QTest>
#include <string>

namespace sorvane::test {

class DisplayCheckTest final : public QObject {
    Q_OBJECT

private slots:
    void decidesFromTheEnvironment_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("opens");
        QTest::addRow("nothing set") << QString() << QString() << false;
        QTest::addRow("X display") << "DISPLAY"
                                   << ":0" << true;
        QTest::addRow("Wayland display") << "WAYLAND_DISPLAY"
                                         << "wayland-0" << true;
        QTest::addRow("Qt platform") << "QT_QPA_PLATFORM"
                                     << "offscreen" << true;
        QTest::addRow("empty X display") << "DISPLAY"
                                         << "" << false;
        QTest::addRow("unrelated variable") << "TERM"
                                            << "xterm" << false;
    }

    void decidesFromTheEnvironment() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, opens);
        const std::string name = variable.toStdString();
        const std::string text = value.toStdString();
        const auto reason = missingDisplay([&](const char* asked) -> const char* {
            return !variable.isNull() && name == asked ? text.c_str() : nullptr;
        });
        QCOMPARE(!reason.has_value(), opens);
        if (reason) {
            QCOMPARE(QString::fromStdString(*reason),
                     QStringLiteral("no display to open the window on (DISPLAY is not set)"));
        }
    }

    void namesTheDisplayThatCannotOpen_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("reason");
        QTest::addRow("X display")
            << ":99" << QString() << QString() << "cannot open the display (DISPLAY=:99)";
        QTest::addRow("Wayland display, X display empty")
            << ""
            << "wayland-9" << QString() << "cannot open the display (WAYLAND_DISPLAY=wayland-9)";
        QTest::addRow("all three")
            << ":99"
            << "wayland-9"
            << "wayland"
            << "cannot open the display (DISPLAY=:99, WAYLAND_DISPLAY=wayland-9, "
               "QT_QPA_PLATFORM=wayland)";
        QTest::addRow("unknown platform") << QString() << QString() << "nowhere"
                                          << "cannot open the display (QT_QPA_PLATFORM=nowhere)";
    }

    void namesTheDisplayThatCannotOpen() {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, platform);
        QFETCH(QString, reason);
        const QHash<QString, std::string> environment{
            {"DISPLAY", display.toStdString()},
            {"WAYLAND_DISPLAY", waylandDisplay.toStdString()},
            {"QT_QPA_PLATFORM", platform.toStdString()}};
        const QHash<QString, bool> set{{"DISPLAY", !display.isNull()},
                                       {"WAYLAND_DISPLAY", !waylandDisplay.isNull()},
                                       {"QT_QPA_PLATFORM", !platform.isNull()}};
        const std::string said = unopenableDisplay([&](const char* asked) -> const char* {
            const QString name = QString::fromLatin1(asked);
            return set.value(name) ? environment.find(name)->c_str() : nullptr;
        });
        QCOMPARE(QString::fromStdString(said), reason);
    }

    void needsFifteenBitsAPixel_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("shows");
        QTest::addRow("256 colours") << 8 << false;
        QTest::addRow("16 colours") << 4 << false;
        QTest::addRow("15 bits") << 15 << true;
        QTest::addRow("16 bits") << 16 << true;
        QTest::addRow("24 bits") << 24 << true;
    }

    void needsFifteenBitsAPixel() {
        QFETCH(int, depth);
        QFETCH(bool, shows);
        const auto reason = colourlessScreen(depth);
        QCOMPARE(!reason.has_value(), shows);
        if (reason) {
            QCOMPARE(QString::fromStdString(*reason),
                     QStringLiteral("the display cannot show the colours (%1 bits a pixel; the "
                                    "window needs 15 or more)")
                         .arg(depth));
        }
    }
};

} // namespace sorvane::test

QTEST_APPLESS_MAIN(sorvane::test::DisplayCheckTest)
#include "display_check_test.moc"
