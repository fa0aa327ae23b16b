// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's controls as types: one enumeration for each kind of control, each value named
// as the control is named in the control table, where the name is written once, as the
// widget's object name. The handlers, the port, the toolkit binding and the tests refer to a
// control by its value here, so a misspelt control does not compile, and neither does asking a
// slider for a label's text.

#include <array>
#include <cstddef>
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
