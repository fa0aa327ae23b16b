// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the program has a display to open its window on.

#include "toolkit/display_check.h"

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
};

} // namespace sorvane::test

QTEST_APPLESS_MAIN(sorvane::test::DisplayCheckTest)
#include "display_check_test.moc"
