#pragma once

// An in-memory desktop for the window's handlers. It keeps each control's state as the toolkit
// would, starting from the control table, and reproduces the toolkit's nesting: a set that
// changes a slider or a check box runs that control's handler before it returns. The user's
// own actions are separate calls, and they respect disabled controls as the toolkit does.

#include "window/control_table.h"
#include "window/window_port.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane::testing {

class FakeWindowPort final : public WindowPort {
public:
    FakeWindowPort();

    void attach(WindowEvents& events) noexcept { m_events = &events; }

    // What a user does.
    void userMovesSlider(std::string_view slider, int value);
    void userClicksSliderArrow(std::string_view slider, int direction);
    void userClicks(std::string_view button);
    void userTogglesCheckBox(std::string_view checkBox);
    void userChoosesMenuItem(std::string_view menuItem);
    void windowLosesFocus();

    // What a user sees.
    [[nodiscard]] ColourValue labelBackColour(std::string_view label) const;
    [[nodiscard]] ColourValue labelTextColour(std::string_view label) const;
    [[nodiscard]] Availability availability(std::string_view control) const;
    [[nodiscard]] std::string description(std::string_view control) const;
    [[nodiscard]] const std::vector<std::string>& clipboardHistory() const noexcept {
        return m_clipboard;
    }
    [[nodiscard]] const std::vector<std::string>& messages() const noexcept { return m_messages; }
    [[nodiscard]] int timesBroughtToFront() const noexcept { return m_broughtToFront; }
    [[nodiscard]] bool ended() const noexcept { return m_ended; }

    /// Every operation the handlers called on the port, in order, as "operation control value".
    [[nodiscard]] const std::vector<std::string>& log() const noexcept { return m_log; }
    void clearLog() noexcept { m_log.clear(); }

    // WindowPort
    [[nodiscard]] std::string labelText(std::string_view label) const override;
    void setLabelText(std::string_view label, std::string_view text) override;
    void setLabelBackColour(std::string_view label, ColourValue colour) override;
    void setLabelTextColour(std::string_view label, ColourValue colour) override;
    void setDescription(std::string_view control, std::string_view text) override;
    [[nodiscard]] int sliderValue(std::string_view slider) const override;
    void setSliderValue(std::string_view slider, int value) override;
    void setButtonAvailability(std::string_view button, Availability availability) override;
    [[nodiscard]] CheckState checkBoxState(std::string_view checkBox) const override;
    void setCheckBoxState(std::string_view checkBox, CheckState state) override;
    [[nodiscard]] CheckState menuMark(std::string_view menuItem) const override;
    void setMenuMark(std::string_view menuItem, CheckState mark) override;
    void bringToFront() override;
    void setClipboardText(std::string_view text) override;
    void showMessage(std::string_view text) override;
    void endProgram() override;

private:
    struct ControlState {
        ControlKind kind;
        std::string text{};
        int value = 0;
        CheckState check = CheckState::Unchecked;
        Availability availability = Availability::Enabled;
        ColourValue backColour = 0;
        ColourValue textColour = 0;
        std::string description{};
    };
    struct MenuState {
        CheckState mark = CheckState::Unchecked;
        Availability availability = Availability::Enabled;
    };

    [[nodiscard]] ControlState& control(std::string_view name, ControlKind kind);
    [[nodiscard]] const ControlState& control(std::string_view name, ControlKind kind) const;
    [[nodiscard]] MenuState& menu(std::string_view name);
    [[nodiscard]] const MenuState& menu(std::string_view name) const;
    void deliver(std::string_view control, Event event);
    void record(std::string_view operation, std::string_view control, std::string_view value);

    std::map<std::string, ControlState, std::less<>> m_controls;
    std::map<std::string, MenuState, std::less<>> m_menu;
    WindowEvents* m_events = nullptr;
    std::vector<std::string> m_clipboard;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_log;
    int m_broughtToFront = 0;
    bool m_ended = false;
};

} // namespace sorvane::testing
