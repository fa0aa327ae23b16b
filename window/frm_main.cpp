#include "window/frm_main.h"

#include "model/contrast.h"

#include <array>
#include <cstddef>
#include <string>

namespace sorvane {
namespace {

// Each component's slider and the label beside it that shows its text.
struct ComponentControls {
    std::string_view slider;
    std::string_view label;
};

constexpr std::array<ComponentControls, 6> componentControls{{
    {"hscRed", "lblRed"},
    {"hscGreen", "lblGreen"},
    {"hscBlue", "lblBlue"},
    {"hscTRed", "lblTRed"},
    {"hscTGreen", "lblTGreen"},
    {"hscTBlue", "lblTBlue"},
}};

constexpr const ComponentControls& controlsOf(Component which) noexcept {
    return componentControls.at(static_cast<std::size_t>(which));
}

// The buttons that immediate mode switches: the check box switches all three, the menu item
// repeats the first two after the check box's handler has run.
constexpr std::array<std::string_view, 3> applyButtons{"btnRedraw", "btnCancel", "btnUndo"};
constexpr std::array<std::string_view, 2> menuApplyButtons{"btnRedraw", "btnCancel"};

constexpr CheckState flipped(CheckState state) noexcept {
    return state == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
}

struct Route {
    std::string_view control;
    Event event;
    void (frmMain::*handler)();
};

} // namespace

void frmMain::Form_Load() {
    showTexts(initialTexts());
    m_model.initialise();
    showContrast();
}

void frmMain::notify(std::string_view control, Event event) {
    static constexpr std::array<Route, 18> routes{{
        {"hscRed", Event::Change, &frmMain::hscRed_Change},
        {"hscGreen", Event::Change, &frmMain::hscGreen_Change},
        {"hscBlue", Event::Change, &frmMain::hscBlue_Change},
        {"hscTRed", Event::Change, &frmMain::hscTRed_Change},
        {"hscTGreen", Event::Change, &frmMain::hscTGreen_Change},
        {"hscTBlue", Event::Change, &frmMain::hscTBlue_Change},
        {"btnRedraw", Event::Click, &frmMain::btnRedraw_Click},
        {"btnCancel", Event::Click, &frmMain::btnCancel_Click},
        {"btnUndo", Event::Click, &frmMain::btnUndo_Click},
        {"btnCPBack", Event::Click, &frmMain::btnCPBack_Click},
        {"btnCPText", Event::Click, &frmMain::btnCPText_Click},
        {"chkNow", Event::Click, &frmMain::chkNow_Click},
        {"mnuNow", Event::Click, &frmMain::mnuNow_Click},
        {"chkAlways", Event::Click, &frmMain::chkAlways_Click},
        {"mnuAlways", Event::Click, &frmMain::mnuAlways_Click},
        {"frmMain", Event::LostFocus, &frmMain::Form_LostFocus},
        {"btnEnd", Event::Click, &frmMain::btnEnd_Click},
        {"mnuExit", Event::Click, &frmMain::mnuExit_Click},
    }};
    for (const Route& route : routes) {
        if (route.control == control && route.event == event) {
            (this->*route.handler)();
            return;
        }
    }
}

void frmMain::hscRed_Change() {
    sliderChanged(Component::Red);
}
void frmMain::hscGreen_Change() {
    sliderChanged(Component::Green);
}
void frmMain::hscBlue_Change() {
    sliderChanged(Component::Blue);
}
void frmMain::hscTRed_Change() {
    sliderChanged(Component::TRed);
}
void frmMain::hscTGreen_Change() {
    sliderChanged(Component::TGreen);
}
void frmMain::hscTBlue_Change() {
    sliderChanged(Component::TBlue);
}

void frmMain::sliderChanged(Component which) {
    const ComponentControls& controls = controlsOf(which);
    m_model.setComponent(which, m_port.sliderValue(controls.slider));
    m_port.setLabelText(controls.label, component(m_model.working(), which));
    Redraw();
}

void frmMain::Redraw() {
    if (m_port.menuMark("mnuNow") == CheckState::Unchecked) {
        return;
    }
    btnRedraw_Click();
}

void frmMain::btnRedraw_Click() {
    const ApplyOutcome outcome = m_model.apply();
    if (outcome != ApplyOutcome::Applied) {
        // Shown before anything on screen changes; a stopped apply changes nothing at all.
        m_port.showMessage(messageFor(outcome));
    }
    if (outcome == ApplyOutcome::StoppedNotANumber) {
        return;
    }
    showPreview();
    m_port.setLabelText("lblBackCode", m_model.working().BackCode);
    m_port.setLabelText("lblTextCode", m_model.working().TextCode);
}

void frmMain::btnCancel_Click() {
    m_model.revert();
    showWorkingTexts();
    rFresh();
}

// Moves each slider onto its value label. A slider that moves runs its change handler inside
// the set, which writes the same text back and leaves the preview alone unless immediate mode
// is on.
void frmMain::rFresh() {
    for (const Component which : allComponents) {
        const ComponentControls& controls = controlsOf(which);
        m_port.setSliderValue(controls.slider, componentValue(m_port.labelText(controls.label)));
    }
}

// The sliders stay where they are: each one disagrees with its label until it next moves.
void frmMain::btnUndo_Click() {
    m_model.previous();
    showWorkingTexts();
    showPreview();
}

void frmMain::btnCPBack_Click() {
    m_port.setClipboardText(m_port.labelText("lblBackCode"));
}

void frmMain::btnCPText_Click() {
    m_port.setClipboardText(m_port.labelText("lblTextCode"));
}

void frmMain::chkNow_Click() {
    const CheckState immediateMode = m_port.checkBoxState("chkNow");
    m_port.setMenuMark("mnuNow", immediateMode);
    switchApplyButtons(immediateMode, applyButtons);
}

void frmMain::mnuNow_Click() {
    m_port.setMenuMark("mnuNow", flipped(m_port.menuMark("mnuNow")));
    const CheckState immediateMode = m_port.menuMark("mnuNow");
    m_port.setCheckBoxState("chkNow", immediateMode);
    switchApplyButtons(immediateMode, menuApplyButtons);
}

void frmMain::chkAlways_Click() {
    m_port.setMenuMark("mnuAlways", m_port.checkBoxState("chkAlways"));
}

void frmMain::mnuAlways_Click() {
    m_port.setMenuMark("mnuAlways", flipped(m_port.menuMark("mnuAlways")));
    m_port.setCheckBoxState("chkAlways", m_port.menuMark("mnuAlways"));
}

void frmMain::Form_LostFocus() {
    if (m_port.menuMark("mnuAlways") == CheckState::Checked) {
        m_port.bringToFront();
    }
}

void frmMain::btnEnd_Click() {
    m_port.endProgram();
}

void frmMain::mnuExit_Click() {
    m_port.endProgram();
}

void frmMain::switchApplyButtons(CheckState immediateMode,
                                 std::span<const std::string_view> buttons) {
    const Availability availability =
        immediateMode == CheckState::Checked ? Availability::Disabled : Availability::Enabled;
    for (const std::string_view button : buttons) {
        m_port.setButtonAvailability(button, availability);
    }
}

void frmMain::showWorkingTexts() {
    showTexts(m_model.working());
}

void frmMain::showTexts(const ColourTexts& texts) {
    for (const Component which : allComponents) {
        m_port.setLabelText(controlsOf(which).label, component(texts, which));
    }
    m_port.setLabelText("lblBackCode", texts.BackCode);
    m_port.setLabelText("lblTextCode", texts.TextCode);
}

void frmMain::showPreview() {
    m_port.setLabelBackColour("lblBack", m_model.backColour());
    m_port.setLabelTextColour("lblString", m_model.textColour());
    showContrast();
}

// The preview tells how readable its pair is; the sample text sits on the panel, so it tells
// the same.
void frmMain::showContrast() {
    const std::string contrast = describeContrast(m_model.backColour(), m_model.textColour());
    m_port.setDescription("lblBack", contrast);
    m_port.setDescription("lblString", contrast);
}

} // namespace sorvane
