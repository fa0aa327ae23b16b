// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's controls as types: one enumeration for each kind of control, each value named
// as its widget is, and nameOf gives that name as text, written once here. The handlers, the port,
// the toolkit binding and the tests refer to a control by its value here, so a misspelt control
// does not compile, and neither does asking a slider for a label's text.

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

namespace sorvane {

enum class Label {
    lblBack,
    lblString,
    lblBackCode,
    lblTextCode,
    lblRed,
    lblGreen,
    lblBlue,
    lblTRed,
    lblTGreen,
    lblTBlue,
    // The captions of the colour rows, which nothing changes after the start.
    Label0,
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
};

enum class Slider { hscRed, hscGreen, hscBlue, hscTRed, hscTGreen, hscTBlue };

enum class Button { btnRedraw, btnCancel, btnUndo, btnCPBack, btnCPText, btnEnd };

enum class CheckBox { chkNow, chkAlways };

enum class MenuItem { mnuNow, mnuAlways, mnuLine, mnuExit };

/// Any control of the client area; the menu items sit in the menu bar and are apart.
using Control = std::variant<Label, Slider, Button, CheckBox>;

/// Each control's object name, which tests and accessibility tools see. The captions of the
/// colour rows are named as one array of labels is, "Label(0)" to "Label(7)".
[[nodiscard]] constexpr std::string_view nameOf(Label id) noexcept {
    switch (id) {
    case Label::lblBack:
        return "lblBack";
    case Label::lblString:
        return "lblString";
    case Label::lblBackCode:
        return "lblBackCode";
    case Label::lblTextCode:
        return "lblTextCode";
    case Label::lblRed:
        return "lblRed";
    case Label::lblGreen:
        return "lblGreen";
    case Label::lblBlue:
        return "lblBlue";
    case Label::lblTRed:
        return "lblTRed";
    case Label::lblTGreen:
        return "lblTGreen";
    case Label::lblTBlue:
        return "lblTBlue";
    case Label::Label0:
        return "Label(0)";
    case Label::Label1:
        return "Label(1)";
    case Label::Label2:
        return "Label(2)";
    case Label::Label3:
        return "Label(3)";
    case Label::Label4:
        return "Label(4)";
    case Label::Label5:
        return "Label(5)";
    case Label::Label6:
        return "Label(6)";
    case Label::Label7:
        return "Label(7)";
    }
    return {};
}

[[nodiscard]] constexpr std::string_view nameOf(Slider id) noexcept {
    switch (id) {
    case Slider::hscRed:
        return "hscRed";
    case Slider::hscGreen:
        return "hscGreen";
    case Slider::hscBlue:
        return "hscBlue";
    case Slider::hscTRed:
        return "hscTRed";
    case Slider::hscTGreen:
        return "hscTGreen";
    case Slider::hscTBlue:
        return "hscTBlue";
    }
    return {};
}

[[nodiscard]] constexpr std::string_view nameOf(Button id) noexcept {
    switch (id) {
    case Button::btnRedraw:
        return "btnRedraw";
    case Button::btnCancel:
        return "btnCancel";
    case Button::btnUndo:
        return "btnUndo";
    case Button::btnCPBack:
        return "btnCPBack";
    case Button::btnCPText:
        return "btnCPText";
    case Button::btnEnd:
        return "btnEnd";
    }
    return {};
}

[[nodiscard]] constexpr std::string_view nameOf(CheckBox id) noexcept {
    switch (id) {
    case CheckBox::chkNow:
        return "chkNow";
    case CheckBox::chkAlways:
        return "chkAlways";
    }
    return {};
}

[[nodiscard]] constexpr std::string_view nameOf(MenuItem id) noexcept {
    switch (id) {
    case MenuItem::mnuNow:
        return "mnuNow";
    case MenuItem::mnuAlways:
        return "mnuAlways";
    case MenuItem::mnuLine:
        return "mnuLine";
    case MenuItem::mnuExit:
        return "mnuExit";
    }
    return {};
}

[[nodiscard]] constexpr std::string_view nameOf(const Control& control) {
    return std::visit([](auto id) { return nameOf(id); }, control);
}

template <typename Id> [[nodiscard]] constexpr std::size_t indexOf(Id id) noexcept {
    return static_cast<std::size_t>(id);
}

/// How many controls a kind has: one more than its last value. The control table checks, as it
/// compiles, that it has exactly one row for each.
template <typename Id> inline constexpr std::size_t idCount = 0;
template <> inline constexpr std::size_t idCount<Label> = indexOf(Label::Label7) + 1;
template <> inline constexpr std::size_t idCount<Slider> = indexOf(Slider::hscTBlue) + 1;
template <> inline constexpr std::size_t idCount<Button> = indexOf(Button::btnEnd) + 1;
template <> inline constexpr std::size_t idCount<CheckBox> = indexOf(CheckBox::chkAlways) + 1;
template <> inline constexpr std::size_t idCount<MenuItem> = indexOf(MenuItem::mnuExit) + 1;

/// Every control of a kind, in the order of its values.
template <typename Id>
inline constexpr auto allOf = [] {
    std::array<Id, idCount<Id>> ids{};
    for (std::size_t index = 0; index < ids.size(); ++index) {
        ids.at(index) = static_cast<Id>(index);
    }
    return ids;
}();

/// One value of type T for each control of a kind, looked up by the control.
template <typename Id, typename T> class PerControl {
public:
    [[nodiscard]] constexpr T& operator[](Id id) noexcept { return m_values[indexOf(id)]; }
    [[nodiscard]] constexpr const T& operator[](Id id) const noexcept {
        return m_values[indexOf(id)];
    }

private:
    std::array<T, idCount<Id>> m_values{};
};

} // namespace sorvane
