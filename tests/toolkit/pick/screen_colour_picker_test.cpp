// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picker's promise where there is no way to pick: no session bus, so no portal, and a
// display that is not X11. Every start is answered once, later, from the event loop, and a start
// gives the pick before it up.

#include "toolkit/pick/screen_colour_picker.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <vector>

namespace sorvane::test {

class ScreenColourPickerTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen")); }

    void unavailableIsToldOnceAndLater() {
        QWidget window;
        std::vector<ScreenPick> ends;
        auto* picker = new ScreenColourPicker(
            window, [&ends](const ScreenPick& pick) { ends.push_back(pick); });
        picker->start();
        QVERIFY(ends.empty());
        QVERIFY(QTest::qWaitFor([&ends] { return !ends.empty(); }));
        QCOMPARE(ends.front(), ScreenPick{PickOutcome::Unavailable});
        // Nothing more arrives for the same pick.
        QTest::qWait(50);
        QCOMPARE(ends.size(), 1U);
    }

    void aNewStartGivesTheEarlierPickUp() {
        QWidget window;
        std::vector<ScreenPick> ends;
        auto* picker = new ScreenColourPicker(
            window, [&ends](const ScreenPick& pick) { ends.push_back(pick); });
        picker->start();
        picker->start();
        QVERIFY(QTest::qWaitFor([&ends] { return !ends.empty(); }));
        QTest::qWait(50);
        QCOMPARE(ends.size(), 1U);
    }

    void aStartFromTheEndStartsAPickOfItsOwn() {
        QWidget window;
        int ends = 0;
        ScreenColourPicker* picker = nullptr;
        picker = new ScreenColourPicker(window, [&ends, &picker](const ScreenPick& /*pick*/) {
            if (++ends == 1) {
                picker->start();
            }
        });
        picker->start();
        QVERIFY(QTest::qWaitFor([&ends] { return ends == 2; }));
        QTest::qWait(50);
        QCOMPARE(ends, 2);
    }

    void aPickUnderWayEndsSilentlyWithTheWindow() {
        int ends = 0;
        {
            QWidget window;
            auto* picker =
                new ScreenColourPicker(window, [&ends](const ScreenPick& /*pick*/) { ++ends; });
            picker->start();
        }
        QTest::qWait(50);
        QCOMPARE(ends, 0);
    }
};

} // namespace sorvane::test

// No bus to ask for a portal, whatever session the tests run in.
int main(int argc, char* argv[]) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    sorvane::test::ScreenColourPickerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_colour_picker_test.moc"
