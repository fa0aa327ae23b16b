#include "toolkit/window_builder.h"

#include "toolkit/colour_slider.h"
#include "window/control_table.h"
#include "toolkit/default_button.h"
#include "toolkit/label_font.h"
#include "toolkit/qt_values.h"
#include "toolkit/text_label.h"
#include "toolkit/window_icon.h"
#include "toolkit/wrapping_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>
#include <string>

namespace sorvane {
namespace {

constexpr Qt::WindowFlags fixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

[[nodiscard]] bool isEnabled(Availability availability) noexcept {
    return availability == Availability::Enabled;
}

[[nodiscard]] bool isChecked(CheckState state) noexcept {
    return state == CheckState::Checked;
}

QWidget* makeLabel(const ControlSpec& entry, QWidget& area) {
    auto* label = new TextLabel(toQString(entry.caption), area);
    label->setWordWrap(false);
    label->setFont(labelFont(entry.pointSize));
    const Qt::Alignment across =
        entry.alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);

    QPalette palette = label->palette();
    if (entry.backColour) {
        palette.setColor(QPalette::Window, toQColor(*entry.backColour));
    }
    if (entry.textColour) {
        palette.setColor(QPalette::WindowText, toQColor(*entry.textColour));
    }
    label->setPalette(palette);
    label->setAutoFillBackground(entry.backdrop == Backdrop::Opaque);
    return label;
}

QWidget* makeSlider(const ControlSpec& entry, QWidget& area) {
    return new ColourSlider(entry.sliderValue, area);
}

QWidget* makeButton(const ControlSpec& entry, QWidget& area, QWidget& window) {
    auto* button = new WrappingButton(toQString(entry.caption), area);
    // A focused button takes Enter itself rather than leaving it to the default button.
    button->setAutoDefault(true);
    if (entry.buttonRole == ButtonRole::Default) {
        new DefaultButton(window, *button);
    }
    return button;
}

QWidget* makeCheckBox(const ControlSpec& entry, QWidget& area) {
    auto* checkBox = new QCheckBox(toQString(entry.caption), &area);
    checkBox->setChecked(isChecked(entry.checkState));
    return checkBox;
}

QWidget* makeControl(const ControlSpec& entry, QWidget& area, QWidget& window) {
    switch (entry.kind) {
    case ControlKind::Label:
        return makeLabel(entry, area);
    case ControlKind::Slider:
        return makeSlider(entry, area);
    case ControlKind::Button:
        return makeButton(entry, area, window);
    case ControlKind::CheckBox:
        return makeCheckBox(entry, area);
    }
    throw std::logic_error("a control of no known kind: " + std::string(entry.name));
}

void addControl(const ControlSpec& entry, QWidget& area, QWidget& window) {
    QWidget* control = makeControl(entry, area, window);
    control->setObjectName(toQString(entry.name));
    control->setGeometry(toPixels(entry.box));
    control->setEnabled(isEnabled(entry.availability));
    if (!entry.accessibleName.empty()) {
        control->setAccessibleName(toQString(entry.accessibleName));
    }
    if (!entry.accessibleDescription.empty()) {
        control->setAccessibleDescription(toQString(entry.accessibleDescription));
    }
}

// A label tied to a control is read out with it; the control may come later in the table, so
// the ties are made once every control exists.
void tieLabels(QWidget& area) {
    for (const ControlSpec& entry : controls()) {
        if (entry.labelFor.empty()) {
            continue;
        }
        auto* label = area.findChild<QLabel*>(toQString(entry.name));
        auto* control = area.findChild<QWidget*>(toQString(entry.labelFor));
        if (label == nullptr || control == nullptr) {
            throw std::logic_error("a label tie names a control the window lacks: " +
                                   std::string(entry.name));
        }
        label->setBuddy(control);
    }
}

void addMenu(QMainWindow& window) {
    QMenu* menu = window.menuBar()->addMenu(toQString(mainWindow.menuCaption));
    menu->setObjectName(toQString(mainWindow.menuName));
    for (const MenuItemSpec& item : menuItems()) {
        QAction* action =
            item.caption == "-" ? menu->addSeparator() : menu->addAction(toQString(item.caption));
        action->setCheckable(item.checkable);
        action->setChecked(isChecked(item.mark));
        action->setEnabled(isEnabled(item.availability));
        action->setObjectName(toQString(item.name));
    }
}

void chainTabOrder(QWidget& area) {
    QWidget* previous = nullptr;
    for (const std::string_view name : tabOrder()) {
        auto* control = area.findChild<QWidget*>(toQString(name));
        if (control == nullptr) {
            throw std::logic_error("the tab order names a control the window lacks: " +
                                   std::string(name));
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace

void buildWindow(QMainWindow& window) {
    window.setObjectName(toQString(mainWindow.name));
    window.setWindowTitle(toQString(mainWindow.caption));
    window.setWindowIcon(windowIcon());
    window.setWindowFlags(fixedWindowFlags);
    addMenu(window);

    auto* area = new QWidget(&window);
    area->setFixedSize(mainWindow.clientWidth / twipsPerPixel,
                       mainWindow.clientHeight / twipsPerPixel);
    window.setCentralWidget(area);
    // The window keeps the size of its menu bar and client area: it cannot be resized, and
    // the window manager offers no maximise for a window whose least and most sizes agree.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (const ControlSpec& entry : controls()) {
        addControl(entry, *area, window);
    }
    tieLabels(*area);
    chainTabOrder(*area);
}

} // namespace sorvane
