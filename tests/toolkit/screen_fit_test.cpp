// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window goes when the system's placement leaves part of it off the screen's free
// area: moved in as far as it fits, its top-left corner first.

#include "toolkit/screen_fit.h"

#include <QObject>
#include <QTest>

namespace sorvane::test {

class ScreenFitTest final : public QObject {
    Q_OBJECT

private slots:
    void movesTheFrameOntoTheFreeArea_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        const QRect screen(0, 0, 1024, 768);
        QTest::addRow("inside stays") << QRect(100, 50, 476, 484) << screen << QPoint(100, 50);
        QTest::addRow("past the right and bottom edges")
            << QRect(700, 400, 476, 484) << screen << QPoint(548, 284);
        QTest::addRow("above and left of the screen")
            << QRect(-20, -30, 476, 484) << screen << QPoint(0, 0);
        QTest::addRow("under a left panel")
            << QRect(0, 0, 476, 484) << QRect(40, 0, 600, 480) << QPoint(40, 0);
        QTest::addRow("taller than the free area: top at its top")
            << QRect(0, 0, 476, 484) << QRect(0, 30, 640, 450) << QPoint(0, 30);
        QTest::addRow("taller, placed low")
            << QRect(10, 100, 476, 510) << QRect(0, 0, 640, 480) << QPoint(10, 0);
        QTest::addRow("wider and taller than the screen")
            << QRect(50, 50, 700, 500) << QRect(0, 0, 640, 480) << QPoint(0, 0);
        QTest::addRow("second screen to the right")
            << QRect(1900, 10, 476, 484) << QRect(1024, 0, 1280, 1024) << QPoint(1828, 10);
    }

    void movesTheFrameOntoTheFreeArea() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(fittedTopLeft(frame, available), topLeft);
    }
};

} // namespace sorvane::test

QTEST_APPLESS_MAIN(sorvane::test::ScreenFitTest)
#include "screen_fit_test.moc"
