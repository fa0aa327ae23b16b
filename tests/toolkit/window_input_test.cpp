// The shown window under the keyboard and the mouse: the tab order, the default button, and
// the sliders' keys, clicks and drags.

#include "tests/toolkit/slider_parts.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/label_font.h"
#include "window/control_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <string>

namespace sorvane::test {
namespace {

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
}

} // namespace

class WindowInputTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerLabelFontSubstitutes(); }

    void tabVisitsControlsInOrder_data() {
        QTest::addColumn<bool>("alwaysEnabled");
        QTest::addRow("as built, the disabled check box skipped") << false;
        QTest::addRow("every control enabled") << true;
    }

    void tabVisitsControlsInOrder() {
        QFETCH(bool, alwaysEnabled);
        WindowFixture window;
        window.widget(CheckBox::chkAlways).setEnabled(alwaysEnabled);
        QVERIFY(window.showActive());

        QStringList expected;
        for (const Control& control : tabOrder()) {
            const std::string_view name = rowOf(control).name;
            if (window.named<QWidget>(name).isEnabled()) {
                expected << toQString(name);
            }
        }
        QCOMPARE(focusName(), expected.front());

        QStringList forward{focusName()};
        for (qsizetype step = 0; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focusName();
        }
        QCOMPARE(forward, expected + QStringList{expected.front()});

        QStringList backward{focusName()};
        for (qsizetype step = 0; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focusName();
        }
        QStringList reversed{expected.front()};
        for (auto name = expected.crbegin(); name != expected.crend(); ++name) {
            reversed << *name;
        }
        QCOMPARE(backward, reversed);
    }

    void mouseClicks_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("button") << "btnCPText" << true << QStringList{"btnCPText Click"};
        QTest::addRow("disabled button") << "btnUndo" << false << QStringList();
        QTest::addRow("check box") << "chkNow" << true << QStringList{"chkNow Click"};
        QTest::addRow("disabled check box") << "chkAlways" << false << QStringList();
    }

    void mouseClicks() {
        QFETCH(QString, target);
        QFETCH(bool, enabled);
        QFETCH(QStringList, expected);
        WindowFixture window;
        QVERIFY(window.showActive());
        auto& control = window.named<QWidget>(target.toStdString());
        if (!enabled) {
            control.setEnabled(false);
        }
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
        QCOMPARE(window.events.seen(), expected);
    }

    void enterAndEscape_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("defaultEnabled");
        QTest::addColumn<QStringList>("expected");

        const QStringList redraw{QStringLiteral("btnRedraw Click")};
        QTest::addRow("Return on a slider") << "hscRed" << int{Qt::Key_Return} << true << redraw;
        QTest::addRow("keypad Enter on a slider")
            << "hscTBlue" << int{Qt::Key_Enter} << true << redraw;
        QTest::addRow("Return on a check box") << "chkNow" << int{Qt::Key_Return} << true << redraw;
        QTest::addRow("Return on the default button, once")
            << "btnRedraw" << int{Qt::Key_Return} << true << redraw;
        QTest::addRow("Return on another button")
            << "btnCPBack" << int{Qt::Key_Return} << true << QStringList{"btnCPBack Click"};
        QTest::addRow("keypad Enter on another button")
            << "btnEnd" << int{Qt::Key_Enter} << true << QStringList{"btnEnd Click"};
        QTest::addRow("Return, the default button disabled")
            << "hscRed" << int{Qt::Key_Return} << false << QStringList();
        QTest::addRow("Escape on a slider")
            << "hscRed" << int{Qt::Key_Escape} << true << QStringList();
        QTest::addRow("Escape on a button")
            << "btnCPText" << int{Qt::Key_Escape} << true << QStringList();
    }

    void enterAndEscape() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, defaultEnabled);
        QFETCH(QStringList, expected);
        WindowFixture window;
        QVERIFY(window.showActive());
        window.port.setButtonAvailability(
            Button::btnRedraw, defaultEnabled ? Availability::Enabled : Availability::Disabled);
        auto& target = window.named<QWidget>(focus.toStdString());
        target.setFocus();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == &target; }));

        QTest::keyClick(&target, static_cast<Qt::Key>(key));
        QCOMPARE(window.events.seen(), expected);
        QVERIFY(window.port.widget().isVisible());
        QCOMPARE(window.port.checkBoxState(CheckBox::chkNow), CheckState::Unchecked);
    }

    void sliderKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::addRow("Right") << int{Qt::Key_Right} << 100 << 101;
        QTest::addRow("Left") << int{Qt::Key_Left} << 100 << 99;
        QTest::addRow("PageDown") << int{Qt::Key_PageDown} << 100 << 125;
        QTest::addRow("PageUp") << int{Qt::Key_PageUp} << 100 << 75;
        QTest::addRow("Down") << int{Qt::Key_Down} << 100 << 101;
        QTest::addRow("Up") << int{Qt::Key_Up} << 100 << 99;
        QTest::addRow("Home") << int{Qt::Key_Home} << 100 << 0;
        QTest::addRow("End") << int{Qt::Key_End} << 100 << 255;
        QTest::addRow("PageDown near the end") << int{Qt::Key_PageDown} << 240 << 255;
        QTest::addRow("Right at the end") << int{Qt::Key_Right} << 255 << 255;
        QTest::addRow("Left at the start") << int{Qt::Key_Left} << 0 << 0;
    }

    void sliderKeys() {
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, expected);
        WindowFixture window;
        QVERIFY(window.showActive());
        window.port.setSliderValue(Slider::hscGreen, start);
        auto& slider = window.widget(Slider::hscGreen);
        slider.setFocus();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == &slider; }));
        window.events.clear();

        QTest::keyClick(&slider, static_cast<Qt::Key>(key));
        QCOMPARE(window.port.sliderValue(Slider::hscGreen), expected);
        QCOMPARE(window.events.seen(),
                 expected == start ? QStringList() : QStringList{"hscGreen Change"});
    }

    void sliderClicks_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("expected");
        QTest::addRow("right arrow") << int{QStyle::SC_ScrollBarAddLine} << 101;
        QTest::addRow("left arrow") << int{QStyle::SC_ScrollBarSubLine} << 99;
        QTest::addRow("track right of the thumb") << int{QStyle::SC_ScrollBarAddPage} << 125;
        QTest::addRow("track left of the thumb") << int{QStyle::SC_ScrollBarSubPage} << 75;
    }

    void sliderClicks() {
        QFETCH(int, part);
        QFETCH(int, expected);
        WindowFixture window;
        QVERIFY(window.showActive());
        auto& slider = window.widget(Slider::hscBlue);
        if (slider.style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, nullptr,
                                      &slider) != 0) {
            QSKIP("this style moves the thumb to a track click instead of paging");
        }
        window.port.setSliderValue(Slider::hscBlue, 100);
        window.events.clear();

        const QRect target = partOf(slider, static_cast<QStyle::SubControl>(part));
        QVERIFY(!target.isEmpty());
        QTest::mouseClick(&slider, Qt::LeftButton, {}, target.center());
        QCOMPARE(slider.value(), expected);
        QCOMPARE(window.events.seen(), QStringList{"hscBlue Change"});
        // A click gives the slider the focus, so that the arrow keys go on from there.
        QCOMPARE(QApplication::focusWidget(), &slider);
    }

    // Dragging reports the value once, where the thumb is let go.
    void sliderDragNotifiesOnRelease() {
        WindowFixture window;
        QVERIFY(window.showActive());
        auto& slider = window.widget(Slider::hscRed);
        const QPoint grip = partOf(slider, QStyle::SC_ScrollBarSlider).center();

        QTest::mousePress(&slider, Qt::LeftButton, {}, grip);
        for (const int distance : {10, 25, 40}) {
            QTest::mouseMove(&slider, grip + QPoint(distance, 0));
        }
        QVERIFY(slider.sliderPosition() > 0);
        QCOMPARE(slider.value(), 0);
        QCOMPARE(window.events.seen(), QStringList());

        QTest::mouseRelease(&slider, Qt::LeftButton, {}, grip + QPoint(40, 0));
        QCOMPARE(window.events.seen(), QStringList{"hscRed Change"});
        QCOMPARE(window.port.sliderValue(Slider::hscRed), slider.sliderPosition());
        QVERIFY(window.port.sliderValue(Slider::hscRed) > 0);
    }
};

} // namespace sorvane::test

QTEST_MAIN(sorvane::test::WindowInputTest)
#include "window_input_test.moc"
