// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/control_table.h"

#include <algorithm>
#include <cstddef>

namespace sorvane {
namespace {

constexpr double labelPoints = 12.0;
constexpr double previewPoints = 15.75;

// Every row takes its control's name from its id.
constexpr ControlSpec control(ControlSpec row) {
    row.name = nameOf(row.id);
    return row;
}

// A label's text stays what a screen reader reads; where the text does not say what the label
// is, its description does. A code is tied to the button that copies it: a screen reader says
// it before the button's name.
constexpr ControlSpec label(ControlSpec row) {
    row.pointSize = labelPoints;
    return control(row);
}

// A slider's value. Neither it nor the row's caption is tied to the slider: a screen reader says
// the first tie of a slider in place of its name, and "0" or "赤(RED)", the same in both halves,
// would stand for "背景の赤".
constexpr ControlSpec valueLabel(ControlSpec row) {
    row.alignment = Alignment::Right;
    return label(row);
}

constexpr ControlSpec preview(ControlSpec row) {
    row.pointSize = previewPoints;
    return control(row);
}

constexpr MenuItemSpec menuItem(MenuItemSpec row) {
    row.name = nameOf(row.id);
    return row;
}

constexpr std::array<ControlSpec, 32> controlTable{{
    // The preview: the panel first, so that the sample text is drawn above it.
    preview({.id = Label::lblBack,
             .caption = "バックの色",
             .box = {.left = 240, .top = 240, .width = 4215, .height = 2535},
             .tabIndex = 0,
             .backdrop = Backdrop::Opaque,
             .backColour = 0x000000,
             .textColour = 0x808080,
             .accessibleDescription = "プレビュー"}),
    preview({.id = Label::lblString,
             .caption = "文字の色",
             .box = {.left = 840, .top = 1320, .width = 3855, .height = 375},
             .tabIndex = 1,
             .textColour = 0xFFFFFF,
             .accessibleDescription = "文字の色の見本"}),

    // Background colour rows.
    label({.id = Label::Label3,
           .caption = "バックの色",
           .box = {.left = 360, .top = 3120, .width = 1215, .height = 255},
           .tabIndex = 5}),
    label({.id = Label::lblBackCode,
           .caption = "#000000",
           .box = {.left = 1920, .top = 3120, .width = 1455, .height = 255},
           .tabIndex = 11,
           .accessibleDescription = "背景の色コード",
           .labelFor = Button::btnCPBack}),
    label({.id = Label::Label0,
           .caption = "赤(RED)",
           .box = {.left = 480, .top = 3600, .width = 1455, .height = 255},
           .tabIndex = 2}),
    valueLabel({.id = Label::lblRed,
                .caption = "0",
                .box = {.left = 1920, .top = 3600, .width = 615, .height = 255},
                .tabIndex = 24,
                .accessibleDescription = "背景の赤の値"}),
    control({.id = Slider::hscRed,
             .box = {.left = 2760, .top = 3600, .width = 1695, .height = 255},
             .tabIndex = 18,
             .sliderValue = 0,
             .accessibleName = "背景の赤"}),
    label({.id = Label::Label1,
           .caption = "緑(GREEN)",
           .box = {.left = 480, .top = 4080, .width = 1455, .height = 255},
           .tabIndex = 3}),
    valueLabel({.id = Label::lblGreen,
                .caption = "0",
                .box = {.left = 1920, .top = 4080, .width = 615, .height = 255},
                .tabIndex = 25,
                .accessibleDescription = "背景の緑の値"}),
    control({.id = Slider::hscGreen,
             .box = {.left = 2760, .top = 4080, .width = 1695, .height = 255},
             .tabIndex = 19,
             .sliderValue = 0,
             .accessibleName = "背景の緑"}),
    label({.id = Label::Label2,
           .caption = "青(BLUE)",
           .box = {.left = 480, .top = 4560, .width = 1455, .height = 255},
           .tabIndex = 4}),
    valueLabel({.id = Label::lblBlue,
                .caption = "0",
                .box = {.left = 1920, .top = 4560, .width = 615, .height = 255},
                .tabIndex = 26,
                .accessibleDescription = "背景の青の値"}),
    control({.id = Slider::hscBlue,
             .box = {.left = 2760, .top = 4560, .width = 1695, .height = 255},
             .tabIndex = 20,
             .sliderValue = 0,
             .accessibleName = "背景の青"}),

    // Text colour rows.
    label({.id = Label::Label7,
           .caption = "文字の色",
           .box = {.left = 360, .top = 5040, .width = 1215, .height = 255},
           .tabIndex = 9}),
    label({.id = Label::lblTextCode,
           .caption = "#FFFFFF",
           .box = {.left = 1920, .top = 5040, .width = 1455, .height = 255},
           .tabIndex = 12,
           .accessibleDescription = "文字の色コード",
           .labelFor = Button::btnCPText}),
    label({.id = Label::Label4,
           .caption = "赤(RED)",
           .box = {.left = 480, .top = 5520, .width = 1455, .height = 255},
           .tabIndex = 6}),
    valueLabel({.id = Label::lblTRed,
                .caption = "255",
                .box = {.left = 1920, .top = 5520, .width = 615, .height = 255},
                .tabIndex = 27,
                .accessibleDescription = "文字の赤の値"}),
    control({.id = Slider::hscTRed,
             .box = {.left = 2760, .top = 5520, .width = 1695, .height = 255},
             .tabIndex = 21,
             .sliderValue = 255,
             .accessibleName = "文字の赤"}),
    label({.id = Label::Label5,
           .caption = "緑(GREEN)",
           .box = {.left = 480, .top = 6000, .width = 1455, .height = 255},
           .tabIndex = 7}),
    valueLabel({.id = Label::lblTGreen,
                .caption = "255",
                .box = {.left = 1920, .top = 6000, .width = 615, .height = 255},
                .tabIndex = 28,
                .accessibleDescription = "文字の緑の値"}),
    control({.id = Slider::hscTGreen,
             .box = {.left = 2760, .top = 6000, .width = 1695, .height = 255},
             .tabIndex = 22,
             .sliderValue = 255,
             .accessibleName = "文字の緑"}),
    label({.id = Label::Label6,
           .caption = "青(BLUE)",
           .box = {.left = 480, .top = 6480, .width = 1455, .height = 255},
           .tabIndex = 8}),
    valueLabel({.id = Label::lblTBlue,
                .caption = "255",
                .box = {.left = 1920, .top = 6480, .width = 615, .height = 255},
                .tabIndex = 29,
                .accessibleDescription = "文字の青の値"}),
    control({.id = Slider::hscTBlue,
             .box = {.left = 2760, .top = 6480, .width = 1695, .height = 255},
             .tabIndex = 23,
             .sliderValue = 255,
             .accessibleName = "文字の青"}),

    // The right-hand column. Both check boxes reach past the client area and are clipped there.
    control({.id = CheckBox::chkNow,
             .caption = "変更をすぐに反映する",
             .box = {.left = 4680, .top = 360, .width = 2895, .height = 255},
             .tabIndex = 31}),
    control({.id = CheckBox::chkAlways,
             .caption = "常に前面に表示する",
             .box = {.left = 4680, .top = 840, .width = 2895, .height = 255},
             .tabIndex = 30,
             .availability = Availability::Disabled}),
    control({.id = Button::btnRedraw,
             .caption = "変更を反映する",
             .box = {.left = 4920, .top = 2520, .width = 1575, .height = 615},
             .tabIndex = 10,
             .buttonRole = ButtonRole::Default}),
    control({.id = Button::btnCancel,
             .caption = "変更を元に戻す",
             .box = {.left = 4920, .top = 3240, .width = 1575, .height = 615},
             .tabIndex = 15}),
    control({.id = Button::btnUndo,
             .caption = "１つ前の色に戻す",
             .box = {.left = 4920, .top = 3960, .width = 1575, .height = 615},
             .tabIndex = 16}),
    control({.id = Button::btnCPBack,
             .caption = "背景の色コードをコピーする",
             .box = {.left = 4920, .top = 4680, .width = 1575, .height = 615},
             .tabIndex = 13}),
    control({.id = Button::btnCPText,
             .caption = "文字の色コードをコピーする",
             .box = {.left = 4920, .top = 5400, .width = 1575, .height = 615},
             .tabIndex = 14}),
    control({.id = Button::btnEnd,
             .caption = "終了する",
             .box = {.left = 4920, .top = 6120, .width = 1575, .height = 615},
             .tabIndex = 17}),
}};

constexpr std::array<MenuItemSpec, 4> menuTable{{
    menuItem({.id = MenuItem::mnuNow, .caption = "変更をすぐに反映する(&N)", .checkable = true}),
    menuItem({.id = MenuItem::mnuAlways,
              .caption = "常に最前面に表示(&A)",
              .availability = Availability::Disabled,
              .checkable = true}),
    menuItem({.id = MenuItem::mnuLine, .caption = "-"}),
    menuItem({.id = MenuItem::mnuExit, .caption = "終了(&X)"}),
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
