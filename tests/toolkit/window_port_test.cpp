// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port's promises on the real window: what runs a handler and what does not, the menu's
// check marks with the window's real behaviour, label texts and colours, the clipboard, the
// message box and the end of the program.

#include "tests/toolkit/window_fixture.h"
#include "tests/window/port_contract.h"
#include "toolkit/label_font.h"
#include "window/control_table.h"
#include "window/frm_main.h"
#include "window/wording.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace sorvane::test {
namespace {

QString stateName(CheckState state) {
    return state == CheckState::Checked ? QStringLiteral("Checked") : QStringLiteral("Unchecked");
}

enum class Ending { ExitButton, ExitMenuItem, CloseButton };

} // namespace
} // namespace sorvane::test

Q_DECLARE_METATYPE(sorvane::test::Ending)

namespace sorvane::test {
namespace {

void endProgram(BehavingWindow& window, Ending how) {
    switch (how) {
    case Ending::ExitButton:
        return QTest::mouseClick(&window.widget(Button::btnEnd), Qt::LeftButton);
    case Ending::ExitMenuItem:
        return window.widget(MenuItem::mnuExit).trigger();
    case Ending::CloseButton:
        window.port.widget().close();
        return;
    }
}

} // namespace

class WindowPortTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerLabelFontSubstitutes(); }

    // Qt flips a checkable item's mark itself and the item's handler flips it as well; the
    // user sees one flip per choice, and choosing twice returns everything to the start.
    void menuChoiceFlipsItsMarkOnce() {
        BehavingWindow window;
        auto& immediate = window.widget(MenuItem::mnuNow);
        struct Round {
            CheckState mark;
            bool applyButtonsEnabled;
        };
        for (const Round round :
             {Round{CheckState::Checked, false}, Round{CheckState::Unchecked, true}}) {
            window.events.clear();
            immediate.trigger();
            QCOMPARE(window.events.seen().front(), QStringLiteral("mnuNow Click"));
            QCOMPARE(stateName(window.port.menuMark(MenuItem::mnuNow)), stateName(round.mark));
            QCOMPARE(stateName(window.port.checkBoxState(CheckBox::chkNow)), stateName(round.mark));
            for (const Button button : {Button::btnRedraw, Button::btnCancel, Button::btnUndo}) {
                QCOMPARE(window.widget(button).isEnabled(), round.applyButtonsEnabled);
            }
        }
    }

    // The same table the in-memory port keeps (tests/window/port_contract_test).
    void keepsThePortContract_data() {
        QTest::addColumn<int>("index");
        for (std::size_t index = 0; index < portContract().size(); ++index) {
            QTest::addRow("%s", portContract()[index].name) << static_cast<int>(index);
        }
    }

    void keepsThePortContract() {
        QFETCH(int, index);
        const PortContractCase& row = portContract()[static_cast<std::size_t>(index)];
        QtWindow port;
        const std::vector<std::string> seen = play(port, row);
        if (seen != expected(row)) {
            QStringList lines;
            for (const std::string& line : seen) {
                lines << QString::fromStdString(line);
            }
            QFAIL(qPrintable(QStringLiteral("saw: ") + lines.join(QStringLiteral(" | "))));
        }
    }

    void labelTextReadsBackExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QString();
        QTest::addRow("code") << QStringLiteral("#00FF7F");
        QTest::addRow("full-width digits") << QStringLiteral("２５５");
        QTest::addRow("kana and kanji") << QStringLiteral("バックの色");
        QTest::addRow("markup") << QStringLiteral("<b>12</b>");
        QTest::addRow("ampersand") << QStringLiteral("R&D");
        QTest::addRow("spaces kept") << QStringLiteral("  12.5e1 ");
    }

    void labelTextReadsBackExactly() {
        QFETCH(QString, text);
        WindowFixture window;
        const std::string utf8 = text.toStdString();
        window.port.setLabelText(Label::lblRed, utf8);
        QCOMPARE(window.port.labelText(Label::lblRed), utf8);
        QCOMPARE(window.widget(Label::lblRed).text(), text);
        QCOMPARE(window.events.seen(), QStringList());
    }

    void labelColours_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("red is the low byte") << 0x0000FFU << QColor(255, 0, 0);
        QTest::addRow("green") << 0x00FF00U << QColor(0, 255, 0);
        QTest::addRow("blue is the high byte") << 0xFF0000U << QColor(0, 0, 255);
        QTest::addRow("mixed") << 0x123456U << QColor(0x56, 0x34, 0x12);
    }

    // The panel paints the background colour, and the sample label above it is transparent:
    // where it has no text, the panel's colour shows through.
    void labelColours() {
        QFETCH(uint, value);
        QFETCH(QColor, colour);
        WindowFixture window;
        window.port.setLabelBackColour(Label::lblBack, value);
        window.port.setLabelTextColour(Label::lblString, value);
        QCOMPARE(window.widget(Label::lblBack).palette().color(QPalette::Window), colour);
        QCOMPARE(window.widget(Label::lblString).palette().color(QPalette::WindowText), colour);

        QWidget& area = *window.port.widget().centralWidget();
        const QRect sample = window.widget(Label::lblString).geometry();
        const QImage image = area.grab().toImage();
        const QPoint besideText(sample.left() + sample.width() * 3 / 4, sample.center().y());
        QVERIFY(window.widget(Label::lblBack).geometry().contains(besideText));
        QCOMPARE(image.pixelColor(besideText), colour);
        QCOMPARE(window.events.seen(), QStringList());
    }

    void clipboardTakesCodeAsTextAndColour() {
        WindowFixture window;
        window.port.setClipboardText("#12AB00");
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QCOMPARE(data->text(), QStringLiteral("#12AB00"));
        QVERIFY(data->hasColor());
        QCOMPARE(data->colorData().value<QColor>(), QColor(0x12, 0xAB, 0x00));
    }

    // A screen reader hears what the preview is, then the description; the tooltip shows the
    // description alone.
    void descriptionIsReadAndShownAsTooltip() {
        WindowFixture window;
        window.port.setDescription(Label::lblBack, "コントラスト比 21.00:1");
        auto& panel = window.widget(Label::lblBack);
        QCOMPARE(panel.toolTip(), QStringLiteral("コントラスト比 21.00:1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Description),
                 QStringLiteral("プレビュー。コントラスト比 21.00:1"));
    }

    void messageIsModalWithOneOkButton() {
        WindowFixture window;
        QVERIFY(window.showActive());
        const QString text = toQString(messageFor(ApplyOutcome::AppliedAfterRangeWarning));
        QStringList observed;
        QTimer::singleShot(0, this, [&observed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                observed << QStringLiteral("no modal message box");
                return;
            }
            observed << box->text() << QString::number(box->buttons().size())
                     << QString::number(box->standardButtons().toInt())
                     << QString::number(box->icon()) << box->windowTitle()
                     << QString::number(box->textFormat());
            box->button(QMessageBox::Ok)->click();
        });
        window.port.showMessage(text.toStdString());
        QCOMPARE(observed, (QStringList{text, "1", QString::number(QMessageBox::Ok),
                                        QString::number(QMessageBox::NoIcon), QString(),
                                        QString::number(Qt::PlainText)}));
        QCOMPARE(window.events.seen(), QStringList());
    }

    void lostFocusOnlyForTheWindowItself_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("the window") << "frmMain" << QStringList{"frmMain LostFocus"};
        QTest::addRow("a button") << "btnRedraw" << QStringList();
        QTest::addRow("a slider") << "hscRed" << QStringList();
    }

    void lostFocusOnlyForTheWindowItself() {
        QFETCH(QString, target);
        QFETCH(QStringList, expected);
        WindowFixture window;
        QWidget& frame = window.port.widget();
        QWidget* widget = target == frame.objectName() ? &frame : frame.findChild<QWidget*>(target);
        QVERIFY(widget != nullptr);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(widget, &focusOut);
        QCOMPARE(window.events.seen(), expected);
    }

    void bringToFrontActivatesTheWindow() {
        WindowFixture window;
        QVERIFY(window.showActive());
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        window.port.bringToFront();
        QVERIFY(QTest::qWaitForWindowActive(&window.port.widget()));
    }

    void endingStopsEverything_data() {
        QTest::addColumn<Ending>("how");
        QTest::addRow("exit button") << Ending::ExitButton;
        QTest::addRow("exit menu item") << Ending::ExitMenuItem;
        QTest::addRow("close button") << Ending::CloseButton;
    }

    // The program ends through Qt's event loop, and the window's behaviour hears nothing after.
    void endingStopsEverything() {
        QFETCH(Ending, how);
        BehavingWindow window;
        window.port.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.port.widget()));
        QTimer::singleShot(0, this, [&window, how] { endProgram(window, how); });
        // Only a program that fails to end meets this.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(10000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.port.widget().isVisible());
        const QStringList before = window.events.seen();

        window.port.setSliderValue(Slider::hscRed, 9);
        window.port.setCheckBoxState(CheckBox::chkNow, CheckState::Checked);
        window.widget(Button::btnRedraw).click();
        QCOMPARE(window.events.seen(), before);
        QCOMPARE(window.port.labelText(Label::lblRed), std::string("0"));
    }
};

} // namespace sorvane::test

QTEST_MAIN(sorvane::test::WindowPortTest)
#include "window_port_test.moc"
