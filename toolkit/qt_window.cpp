#include "toolkit/qt_window.h"

#include "toolkit/clipboard_code.h"
#include "window/control_table.h"
#include "toolkit/qt_values.h"
#include "toolkit/window_builder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <stdexcept>
#include <string>

namespace sorvane {
namespace {

[[nodiscard]] CheckState toCheckState(bool checked) noexcept {
    return checked ? CheckState::Checked : CheckState::Unchecked;
}

} // namespace

QtWindow::QtWindow()
    : m_window(std::make_unique<MainWindow>(WindowReactions{
          .lostFocus = [this] { deliver(mainWindow.name, Event::LostFocus); },
          .closed = [this] { m_ended = true; },
      })) {
    buildWindow(*m_window);
    connectNotifications();
}

// The window's widgets go after this body; nothing they raise on their way may reach a
// WindowEvents that may be gone already.
QtWindow::~QtWindow() {
    m_events = nullptr;
}

void QtWindow::attach(WindowEvents& events) noexcept {
    m_events = &events;
}

void QtWindow::show() {
    find<QWidget>(tabOrder().front()).setFocus();
    m_window->show();
}

template <typename Child> Child& QtWindow::find(std::string_view name) const {
    auto* child = m_window->findChild<Child*>(toQString(name));
    if (child == nullptr) {
        throw std::invalid_argument("the window has no such control: " + std::string(name));
    }
    return *child;
}

void QtWindow::connectNotifications() {
    for (const ControlSpec& entry : controls()) {
        const std::string_view name = entry.name;
        switch (entry.kind) {
        case ControlKind::Label:
            break;
        case ControlKind::Slider:
            QObject::connect(&find<QScrollBar>(name), &QScrollBar::valueChanged, m_window.get(),
                             [this, name] { deliver(name, Event::Change); });
            break;
        case ControlKind::Button:
            QObject::connect(&find<QPushButton>(name), &QPushButton::clicked, m_window.get(),
                             [this, name] { deliver(name, Event::Click); });
            break;
        case ControlKind::CheckBox:
            // Toggled, not clicked: the program's own changes run the handler as well.
            QObject::connect(&find<QCheckBox>(name), &QCheckBox::toggled, m_window.get(),
                             [this, name] { deliver(name, Event::Click); });
            break;
        }
    }
    for (const MenuItemSpec& item : menuItems()) {
        const std::string_view name = item.name;
        QAction* action = &find<QAction>(name);
        if (action->isSeparator()) {
            continue;
        }
        QObject::connect(action, &QAction::triggered, m_window.get(), [this, action, name] {
            // Qt flips a checkable item's mark before it reports the choice, and the item's
            // handler flips it as well; undone here, the handler's flip is the only one.
            if (action->isCheckable()) {
                const QSignalBlocker quiet(action);
                action->setChecked(!action->isChecked());
            }
            deliver(name, Event::Click);
        });
    }
}

void QtWindow::deliver(std::string_view control, Event event) {
    if (m_ended || m_events == nullptr) {
        return;
    }
    m_events->notify(control, event);
}

std::string QtWindow::labelText(std::string_view label) const {
    return toUtf8(find<QLabel>(label).text());
}

void QtWindow::setLabelText(std::string_view label, std::string_view text) {
    find<QLabel>(label).setText(toQString(text));
}

void QtWindow::setLabelBackColour(std::string_view label, ColourValue colour) {
    auto& widget = find<QLabel>(label);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget.setPalette(palette);
}

void QtWindow::setLabelTextColour(std::string_view label, ColourValue colour) {
    auto& widget = find<QLabel>(label);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    widget.setPalette(palette);
}

void QtWindow::setDescription(std::string_view control, std::string_view text) {
    auto& widget = find<QWidget>(control);
    const QString description = toQString(text);
    widget.setAccessibleDescription(description);
    widget.setToolTip(description);
}

int QtWindow::sliderValue(std::string_view slider) const {
    return find<QScrollBar>(slider).value();
}

void QtWindow::setSliderValue(std::string_view slider, int value) {
    find<QScrollBar>(slider).setValue(value);
}

void QtWindow::setButtonAvailability(std::string_view button, Availability availability) {
    find<QPushButton>(button).setEnabled(availability == Availability::Enabled);
}

CheckState QtWindow::checkBoxState(std::string_view checkBox) const {
    return toCheckState(find<QCheckBox>(checkBox).isChecked());
}

void QtWindow::setCheckBoxState(std::string_view checkBox, CheckState state) {
    find<QCheckBox>(checkBox).setChecked(state == CheckState::Checked);
}

CheckState QtWindow::menuMark(std::string_view menuItem) const {
    return toCheckState(find<QAction>(menuItem).isChecked());
}

void QtWindow::setMenuMark(std::string_view menuItem, CheckState mark) {
    find<QAction>(menuItem).setChecked(mark == CheckState::Checked);
}

void QtWindow::bringToFront() {
    m_window->raise();
    m_window->activateWindow();
}

void QtWindow::setClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setMimeData(codeMimeData(toQString(text)).release());
}

void QtWindow::showMessage(std::string_view text) {
    QMessageBox box(m_window.get());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtWindow::endProgram() {
    m_ended = true;
    m_window->hide();
    // Through the event loop, so that the program ends as after its last window closes and
    // hands the clipboard over to the desktop on the way out.
    QCoreApplication::quit();
}

} // namespace sorvane
