// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals a desktop sends to end a program close the window through the event loop, as
// its close button does, instead of killing the process.

#include "toolkit/termination_signals.h"

#include <QTest>
#include <QWidget>
#include <csignal>

namespace sorvane::test {

class TerminationSignalsTest final : public QObject {
    Q_OBJECT

private slots:
    void signalClosesTheWindow_data() {
        QTest::addColumn<int>("signal");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGHUP") << SIGHUP;
        QTest::addRow("SIGINT") << SIGINT;
    }

    void signalClosesTheWindow() {
        QFETCH(int, signal);
        QWidget window;
        bool closedThroughTheLoop = false;
        {
            const TerminationSignals termination{window};
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(std::raise(signal) == 0);
            // The handler only wakes the loop: the window is still there until it runs.
            QVERIFY(window.isVisible());
            closedThroughTheLoop = QTest::qWaitFor([&window] { return !window.isVisible(); });
        }
        QVERIFY(closedThroughTheLoop);
    }
};

} // namespace sorvane::test

QTEST_MAIN(sorvane::test::TerminationSignalsTest)
#include "termination_signals_test.moc"
