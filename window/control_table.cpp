// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/control_table.h"

#include <algorithm>
#include <cstddef>

namespace sorvane {
namespace {

constexpr double labelPoints = 12.0;
constexpr double previewPoints = 15.75;

constexpr ControlSpec label(Label id, std::string_view name, std::string_view caption, TwipsBox box,
                            int tabIndex) {
    return {.id = id,
            .name = name,
            .caption = caption,
            .box = box,
            .tabIndex = tabIndex,
            .pointSize = labelPoints};
}

// A label that shows a value: its text stays what a screen reader reads, and the description
// says what the value is.
constexpr ControlSpec readout(Label id, std::string_view name, std::string_view caption,
                              TwipsBox box, int tabIndex, std::string_view description) {
    ControlSpec row = label(id, name, caption, box, tabIndex);
    row.accessibleDescription = description;
    return row;
}

// A code, tied to the button that copies it: a screen reader says it before the button's name.
constexpr ControlSpec codeLabel(Label id, std::string_view name, std::string_view caption,
                                TwipsBox box, int tabIndex, std::string_view description,
                                Button button) {
    ControlSpec row = readout(id, name, caption, box, tabIndex, description);
    row.labelFor = button;
    return row;
}

// A slider's value. Neither it nor the row's caption is tied to the slider: a screen reader says
// the first tie of a slider in place of its name, and "0" or "赤(RED)", the same in both halves,
// would stand for "背景の赤".
constexpr ControlSpec valueLabel(Label id, std::string_view name, std::string_view caption,
                                 TwipsBox box, int tabIndex, std::string_view description) {
    ControlSpec row = readout(id, name, caption, box, tabIndex, description);
    row.alignment = Alignment::Right;
    return row;
}

constexpr ControlSpec slider(Slider id, std::string_view name, int value, TwipsBox box,
                             int tabIndex, std::string_view accessibleName) {
    return {.id = id,
            .name = name,
            .caption = {},
            .box = box,
            .tabIndex = tabIndex,
            .sliderValue = value,
            .accessibleName = accessibleName};
}

constexpr ControlSpec button(Button id, std::string_view name, std::string_view caption,
                             TwipsBox box, int tabIndex, ButtonRole role = ButtonRole::Plain) {
    return {.id = id,
            .name = name,
            .caption = caption,
            .box = box,
            .tabIndex = tabIndex,
            .buttonRole = role};
}

constexpr ControlSpec checkBox(CheckBox id, std::string_view name, std::string_view caption,
                               TwipsBox box, int tabIndex, Availability availability) {
    return {.id = id,
            .name = name,
            .caption = caption,
            .box = box,
            .tabIndex = tabIndex,
            .availability = availability};
}

constexpr std::array<ControlSpec, 32> controlTable{{
    // The preview: the panel first, so that the sample text is drawn above it.
    {.id = Label::lblBack,
     .name = "lblBack",
     .caption = "バックの色",
     .box = {240, 240, 4215, 2535},
     .tabIndex = 0,
     .pointSize = previewPoints,
     .backdrop = Backdrop::Opaque,
     .backColour = 0x000000,
     .textColour = 0x808080,
     .accessibleDescription = "プレビュー"},
    {.id = Label::lblString,
     .name = "lblString",
     .caption = "文字の色",
     .box = {840, 1320, 3855, 375},
     .tabIndex = 1,
     .pointSize = previewPoints,
     .textColour = 0xFFFFFF,
     .accessibleDescription = "文字の色の見本"},

    // Background colour rows.
    label(Label::Label3, "Label(3)", "バックの色", {360, 3120, 1215, 255}, 5),
    codeLabel(Label::lblBackCode, "lblBackCode", "#000000", {1920, 3120, 1455, 255}, 11,
              "背景の色コード", Button::btnCPBack),
    label(Label::Label0, "Label(0)", "赤(RED)", {480, 3600, 1455, 255}, 2),
    valueLabel(Label::lblRed, "lblRed", "0", {1920, 3600, 615, 255}, 24, "背景の赤の値"),
    slider(Slider::hscRed, "hscRed", 0, {2760, 3600, 1695, 255}, 18, "背景の赤"),
    label(Label::Label1, "Label(1)", "緑(GREEN)", {480, 4080, 1455, 255}, 3),
    valueLabel(Label::lblGreen, "lblGreen", "0", {1920, 4080, 615, 255}, 25, "背景の緑の値"),
    slider(Slider::hscGreen, "hscGreen", 0, {2760, 4080, 1695, 255}, 19, "背景の緑"),
    label(Label::Label2, "Label(2)", "青(BLUE)", {480, 4560, 1455, 255}, 4),
    valueLabel(Label::lblBlue, "lblBlue", "0", {1920, 4560, 615, 255}, 26, "背景の青の値"),
    slider(Slider::hscBlue, "hscBlue", 0, {2760, 4560, 1695, 255}, 20, "背景の青"),

    // Text colour rows.
    label(Label::Label7, "Label(7)", "文字の色", {360, 5040, 1215, 255}, 9),
    codeLabel(Label::lblTextCode, "lblTextCode", "#FFFFFF", {1920, 5040, 1455, 255}, 12,
              "文字の色コード", Button::btnCPText),
    label(Label::Label4, "Label(4)", "赤(RED)", {480, 5520, 1455, 255}, 6),
    valueLabel(Label::lblTRed, "lblTRed", "255", {1920, 5520, 615, 255}, 27, "文字の赤の値"),
    slider(Slider::hscTRed, "hscTRed", 255, {2760, 5520, 1695, 255}, 21, "文字の赤"),
    label(Label::Label5, "Label(5)", "緑(GREEN)", {480, 6000, 1455, 255}, 7),
    valueLabel(Label::lblTGreen, "lblTGreen", "255", {1920, 6000, 615, 255}, 28, "文字の緑の値"),
    slider(Slider::hscTGreen, "hscTGreen", 255, {2760, 6000, 1695, 255}, 22, "文字の緑"),
    label(Label::Label6, "Label(6)", "青(BLUE)", {480, 6480, 1455, 255}, 8),
    valueLabel(Label::lblTBlue, "lblTBlue", "255", {1920, 6480, 615, 255}, 29, "文字の青の値"),
    slider(Slider::hscTBlue, "hscTBlue", 255, {2760, 6480, 1695, 255}, 23, "文字の青"),

    // The right-hand column. Both check boxes reach past the client area and are clipped there.
    checkBox(CheckBox::chkNow, "chkNow", "変更をすぐに反映する", {4680, 360, 2895, 255}, 31,
             Availability::Enabled),
    checkBox(CheckBox::chkAlways, "chkAlways", "常に前面に表示する", {4680, 840, 2895, 255}, 30,
             Availability::Disabled),
    button(Button::btnRedraw, "btnRedraw", "変更を反映する", {4920, 2520, 1575, 615}, 10,
           ButtonRole::Default),
    button(Button::btnCancel, "btnCancel", "変更を元に戻す", {4920, 3240, 1575, 615}, 15),
    button(Button::btnUndo, "btnUndo", "１つ前の色に戻す", {4920, 3960, 1575, 615}, 16),
    button(Button::btnCPBack, "btnCPBack", "背景の色コードをコピーする", {4920, 4680, 1575, 615},
           13),
    button(Button::btnCPText, "btnCPText", "文字の色コードをコピーする", {4920, 5400, 1575, 615},
           14),
    button(Button::btnEnd, "btnEnd", "終了する", {4920, 6120, 1575, 615}, 17),
}};

constexpr std::array<MenuItemSpec, 4> menuTable{{
    {.id = MenuItem::mnuNow,
     .name = "mnuNow",
     .caption = "変更をすぐに反映する(&N)",
     .checkable = true},
    {.id = MenuItem::mnuAlways,
     .name = "mnuAlways",
     .caption = "常に最前面に表示(&A)",
     .availability = Availability::Disabled,
     .checkable = true},
    {.id = MenuItem::mnuLine, .name = "mnuLine", .caption = "-"},
    {.id = MenuItem::mnuExit, .name = "mnuExit", .caption = "終了(&X)"},
}};

constexpr bool takesFocus(const ControlSpec& row) {
    return !std::holds_alternative<Label>(row.id);
}

constexpr auto focusOrder = [] {
    constexpr auto count = static_cast<std::size_t>(
        std::count_if(controlTable.begin(), controlTable.end(), takesFocus));
    std::array<const ControlSpec*, count> focusable{};
    std::size_t next = 0;
    for (const ControlSpec& row : controlTable) {
        if (takesFocus(row)) {
            focusable.at(next++) = &row;
        }
    }
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
    std::array<Control, count> ids{};
    std::transform(focusable.begin(), focusable.end(), ids.begin(),
                   [](const ControlSpec* row) { return row->id; });
    return ids;
}();

template <typename Row, std::size_t size, typename Id>
constexpr std::size_t rowsOf(const std::array<Row, size>& table, Id id) {
    return static_cast<std::size_t>(std::count_if(table.begin(), table.end(), [id](const Row& row) {
        return row.id == decltype(row.id){id};
    }));
}

// Every control and menu item has exactly one row, checked as the table compiles.
template <typename Id, typename Row, std::size_t size>
constexpr bool eachHasOneRow(const std::array<Row, size>& table) {
    return std::ranges::all_of(allOf<Id>, [&table](Id id) { return rowsOf(table, id) == 1; });
}

static_assert(eachHasOneRow<Label>(controlTable));
static_assert(eachHasOneRow<Slider>(controlTable));
static_assert(eachHasOneRow<Button>(controlTable));
static_assert(eachHasOneRow<CheckBox>(controlTable));
static_assert(eachHasOneRow<MenuItem>(menuTable));
static_assert(controlTable.size() ==
              idCount<Label> + idCount<Slider> + idCount<Button> + idCount<CheckBox>);
static_assert(menuTable.size() == idCount<MenuItem>);

} // namespace

std::span<const MenuItemSpec> menuItems() noexcept {
    return menuTable;
}

std::span<const ControlSpec> controls() noexcept {
    return controlTable;
}

const ControlSpec& rowOf(Control control) {
    return *std::find_if(controlTable.begin(), controlTable.end(),
                         [control](const ControlSpec& row) { return row.id == control; });
}

const MenuItemSpec& rowOf(MenuItem item) noexcept {
    return *std::find_if(menuTable.begin(), menuTable.end(),
                         [item](const MenuItemSpec& row) { return row.id == item; });
}

std::span<const Control> tabOrder() noexcept {
    return focusOrder;
}

} // namespace sorvane
