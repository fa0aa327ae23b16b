// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals a desktop sends to end a program close the window through the event loop, as
// its close button does, instead of killing the process; a signal ignored at start stays
// ignored, and once the window has gone no signal ends the process before its normal end.

#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <csignal>

namespace sorvane::test {
namespace {

// Every case leaves the signals as a new process has them.
void restoreDefaultActions() {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        std::signal(signal, SIG_DFL);
    }
}

} // namespace

class TerminationSignalsTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { restoreDefaultActions(); }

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

    // As under nohup: the ignored signal changes nothing, the others still close the window.
    void signalIgnoredAtStartStaysIgnored_data() {
        QTest::addColumn<int>("ignored");
        QTest::addRow("SIGHUP") << SIGHUP;
        QTest::addRow("SIGINT") << SIGINT;
    }

    void signalIgnoredAtStartStaysIgnored() {
        QFETCH(int, ignored);
        std::signal(ignored, SIG_IGN);
        QWidget window;
        const TerminationSignals termination{window};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(std::raise(ignored) == 0);
        // A handled signal has written its wake-up before raise returns; one pass of the loop
        // would close the window.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible());

        QVERIFY(std::raise(SIGTERM) == 0);
        QVERIFY(QTest::qWaitFor([&window] { return !window.isVisible(); }));
    }

    // The signals after the window has gone, as a closing terminal sends a second SIGHUP while
    // the program still hands its clipboard over: this test process must live on.
    void signalsAfterTheEndAreIgnored_data() { signalClosesTheWindow_data(); }

    void signalsAfterTheEndAreIgnored() {
        QFETCH(int, signal);
        QWidget window;
        { const TerminationSignals termination{window}; }
        QVERIFY(std::raise(signal) == 0);
        QVERIFY(std::raise(signal) == 0);
    }
};

} // namespace sorvane::test

QTEST_MAIN(sorvane::test::TerminationSignalsTest)
#include "termination_signals_test.moc"
