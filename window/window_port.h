#pragma once

// What the window's handlers need of the desktop: its controls, the clipboard, the message box
// and the end of the program. Controls are named as in the window's control table ("hscRed",
// "btnRedraw", "mnuNow"). The window's behaviour is written against this interface alone; the Qt
// binding implements it for the real desktop and the tests implement it in memory.

#include "model/colour_rules.h"

#include <string>
#include <string_view>

namespace sorvane {

enum class CheckState { Unchecked, Checked };
enum class Availability { Disabled, Enabled };

/// The notifications a control raises, each delivered to one handler of the window.
enum class Event { Change, Click, LostFocus };

/// Receives every notification; the window implements it.
class WindowEvents {
public:
    WindowEvents() = default;
    virtual ~WindowEvents() = default;
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;
    WindowEvents(WindowEvents&&) = delete;
    WindowEvents& operator=(WindowEvents&&) = delete;

    /// control is a control table name, or "frmMain" for the window itself.
    virtual void notify(std::string_view control, Event event) = 0;
};

class WindowPort {
public:
    WindowPort() = default;
    virtual ~WindowPort() = default;
    WindowPort(const WindowPort&) = delete;
    WindowPort& operator=(const WindowPort&) = delete;
    WindowPort(WindowPort&&) = delete;
    WindowPort& operator=(WindowPort&&) = delete;

    /// The text reads back exactly as it was set.
    [[nodiscard]] virtual std::string labelText(std::string_view label) const = 0;
    /// Runs no handler.
    virtual void setLabelText(std::string_view label, std::string_view text) = 0;
    /// The label repaints with the colour.
    virtual void setLabelBackColour(std::string_view label, ColourValue colour) = 0;
    /// The label repaints with the colour.
    virtual void setLabelTextColour(std::string_view label, ColourValue colour) = 0;
    /// What a screen reader says about the control beyond its name, also shown as its tooltip.
    virtual void setDescription(std::string_view control, std::string_view text) = 0;

    /// 0 to 255.
    [[nodiscard]] virtual int sliderValue(std::string_view slider) const = 0;
    /// Setting a different value runs the slider's change handler before returning; setting the
    /// value it already has runs nothing.
    virtual void setSliderValue(std::string_view slider, int value) = 0;

    /// A disabled button ignores clicks and the Enter key.
    virtual void setButtonAvailability(std::string_view button, Availability availability) = 0;

    [[nodiscard]] virtual CheckState checkBoxState(std::string_view checkBox) const = 0;
    /// Changing the state runs the check box's click handler before returning; setting the state
    /// it already has runs nothing.
    virtual void setCheckBoxState(std::string_view checkBox, CheckState state) = 0;

    [[nodiscard]] virtual CheckState menuMark(std::string_view menuItem) const = 0;
    /// Runs no handler.
    virtual void setMenuMark(std::string_view menuItem, CheckState mark) = 0;

    /// Places the window on top of the other windows once.
    virtual void bringToFront() = 0;

    /// The text becomes the clipboard's plain-text content; a failure is not reported.
    virtual void setClipboardText(std::string_view text) = 0;

    /// Modal, one OK button, no icon, the toolkit's default title; returns once closed.
    virtual void showMessage(std::string_view text) = 0;

    /// Ends the program: the window goes at once and no handler runs afterwards.
    virtual void endProgram() = 0;
};

} // namespace sorvane
