#include "tests/window/fake_window_port.h"

#include <algorithm>
#include <stdexcept>

namespace sorvane::testing {
namespace {

std::string describe(CheckState state) {
    return state == CheckState::Checked ? "checked" : "unchecked";
}

std::string describe(Availability availability) {
    return availability == Availability::Enabled ? "enabled" : "disabled";
}

// A name the window does not have is a fault in the handlers: fail the test loudly.
template <typename Map> auto& entry(Map& map, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) {
        throw std::out_of_range{"no control named " + std::string{name}};
    }
    return found->second;
}

template <typename State>
State& checkedKind(State& state, ControlKind kind, std::string_view name) {
    if (state.kind != kind) {
        throw std::logic_error{std::string{name} + " is not a control of that kind"};
    }
    return state;
}

} // namespace

FakeWindowPort::FakeWindowPort() {
    for (const ControlSpec& row : controls()) {
        m_controls.emplace(row.name, ControlState{.kind = row.kind,
                                                  .text = std::string{row.caption},
                                                  .value = row.sliderValue,
                                                  .check = row.checkState,
                                                  .availability = row.availability,
                                                  .backColour = row.backColour.value_or(0),
                                                  .textColour = row.textColour.value_or(0)});
    }
    for (const MenuItemSpec& item : menuItems()) {
        m_menu.emplace(item.name, MenuState{.mark = item.mark, .availability = item.availability});
    }
}

void FakeWindowPort::userMovesSlider(std::string_view slider, int value) {
    ControlState& state = control(slider, ControlKind::Slider);
    if (state.availability == Availability::Enabled && state.value != value) {
        state.value = value;
        deliver(slider, Event::Change);
    }
}

void FakeWindowPort::userClicksSliderArrow(std::string_view slider, int direction) {
    const int current = control(slider, ControlKind::Slider).value;
    userMovesSlider(slider, std::clamp(current + direction, 0, 255));
}

void FakeWindowPort::userClicks(std::string_view button) {
    if (control(button, ControlKind::Button).availability == Availability::Enabled) {
        deliver(button, Event::Click);
    }
}

void FakeWindowPort::userTogglesCheckBox(std::string_view checkBox) {
    ControlState& state = control(checkBox, ControlKind::CheckBox);
    if (state.availability == Availability::Enabled) {
        state.check =
            state.check == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
        deliver(checkBox, Event::Click);
    }
}

void FakeWindowPort::userChoosesMenuItem(std::string_view menuItem) {
    if (menu(menuItem).availability == Availability::Enabled) {
        deliver(menuItem, Event::Click);
    }
}

void FakeWindowPort::windowLosesFocus() {
    deliver("frmMain", Event::LostFocus);
}

ColourValue FakeWindowPort::labelBackColour(std::string_view label) const {
    return control(label, ControlKind::Label).backColour;
}

ColourValue FakeWindowPort::labelTextColour(std::string_view label) const {
    return control(label, ControlKind::Label).textColour;
}

Availability FakeWindowPort::availability(std::string_view name) const {
    if (const auto item = m_menu.find(name); item != m_menu.end()) {
        return item->second.availability;
    }
    return entry(m_controls, name).availability;
}

std::string FakeWindowPort::labelText(std::string_view label) const {
    return control(label, ControlKind::Label).text;
}

void FakeWindowPort::setLabelText(std::string_view label, std::string_view text) {
    record("text", label, text);
    control(label, ControlKind::Label).text = text;
}

void FakeWindowPort::setLabelBackColour(std::string_view label, ColourValue colour) {
    record("back", label, std::to_string(colour));
    control(label, ControlKind::Label).backColour = colour;
}

void FakeWindowPort::setLabelTextColour(std::string_view label, ColourValue colour) {
    record("fore", label, std::to_string(colour));
    control(label, ControlKind::Label).textColour = colour;
}

void FakeWindowPort::setDescription(std::string_view control, std::string_view text) {
    record("description", control, text);
    entry(m_controls, control).description = text;
}

std::string FakeWindowPort::description(std::string_view control) const {
    return entry(m_controls, control).description;
}

int FakeWindowPort::sliderValue(std::string_view slider) const {
    return control(slider, ControlKind::Slider).value;
}

void FakeWindowPort::setSliderValue(std::string_view slider, int value) {
    record("value", slider, std::to_string(value));
    ControlState& state = control(slider, ControlKind::Slider);
    if (state.value != value) {
        state.value = value;
        deliver(slider, Event::Change);
    }
}

void FakeWindowPort::setButtonAvailability(std::string_view button, Availability availability) {
    record("button", button, describe(availability));
    control(button, ControlKind::Button).availability = availability;
}

CheckState FakeWindowPort::checkBoxState(std::string_view checkBox) const {
    return control(checkBox, ControlKind::CheckBox).check;
}

void FakeWindowPort::setCheckBoxState(std::string_view checkBox, CheckState state) {
    record("check", checkBox, describe(state));
    ControlState& box = control(checkBox, ControlKind::CheckBox);
    if (box.check != state) {
        box.check = state;
        deliver(checkBox, Event::Click);
    }
}

CheckState FakeWindowPort::menuMark(std::string_view menuItem) const {
    return menu(menuItem).mark;
}

void FakeWindowPort::setMenuMark(std::string_view menuItem, CheckState mark) {
    record("mark", menuItem, describe(mark));
    menu(menuItem).mark = mark;
}

void FakeWindowPort::bringToFront() {
    record("front", "frmMain", "");
    ++m_broughtToFront;
}

void FakeWindowPort::setClipboardText(std::string_view text) {
    record("clipboard", "", text);
    m_clipboard.emplace_back(text);
}

void FakeWindowPort::showMessage(std::string_view text) {
    record("message", "", text);
    m_messages.emplace_back(text);
}

void FakeWindowPort::endProgram() {
    record("end", "", "");
    m_ended = true;
}

FakeWindowPort::ControlState& FakeWindowPort::control(std::string_view name, ControlKind kind) {
    return checkedKind(entry(m_controls, name), kind, name);
}

const FakeWindowPort::ControlState& FakeWindowPort::control(std::string_view name,
                                                            ControlKind kind) const {
    return checkedKind(entry(m_controls, name), kind, name);
}

FakeWindowPort::MenuState& FakeWindowPort::menu(std::string_view name) {
    return entry(m_menu, name);
}

const FakeWindowPort::MenuState& FakeWindowPort::menu(std::string_view name) const {
    return entry(m_menu, name);
}

// Like the real program, nothing reaches the window once it has ended.
void FakeWindowPort::deliver(std::string_view control, Event event) {
    if (m_events != nullptr && !m_ended) {
        m_events->notify(control, event);
    }
}

void FakeWindowPort::record(std::string_view operation, std::string_view control,
                            std::string_view value) {
    std::string entry{operation};
    if (!control.empty()) {
        entry.append(" ").append(control);
    }
    if (!value.empty()) {
        entry.append(" ").append(value);
    }
    m_log.push_back(std::move(entry));
}

} // namespace sorvane::testing
