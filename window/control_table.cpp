#include "window/control_table.h"

#include <algorithm>
#include <cstddef>

namespace sorvane {
namespace {

constexpr double labelPoints = 12.0;
constexpr double previewPoints = 15.75;

constexpr ControlSpec label(std::string_view name, std::string_view caption, TwipsBox box,
                            int tabIndex) {
    return {.name = name,
            .kind = ControlKind::Label,
            .caption = caption,
            .box = box,
            .tabIndex = tabIndex,
            .pointSize = labelPoints};
}

constexpr ControlSpec captionOf(ControlSpec row, std::string_view control) {
    row.labelFor = control;
    return row;
}

// A label that shows a value: its text stays what a screen reader reads, the description says
// what the value is, and the tie names the control it belongs to.
constexpr ControlSpec readout(std::string_view name, std::string_view caption, TwipsBox box,
                              int tabIndex, std::string_view description,
                              std::string_view control) {
    ControlSpec row = label(name, caption, box, tabIndex);
    row.accessibleDescription = description;
    row.labelFor = control;
    return row;
}

constexpr ControlSpec valueLabel(std::string_view name, std::string_view caption, TwipsBox box,
                                 int tabIndex, std::string_view description,
                                 std::string_view slider) {
    ControlSpec row = readout(name, caption, box, tabIndex, description, slider);
    row.alignment = Alignment::Right;
    return row;
}

constexpr ControlSpec slider(std::string_view name, int value, TwipsBox box, int tabIndex,
                             std::string_view accessibleName) {
    return {.name = name,
            .kind = ControlKind::Slider,
            .caption = {},
            .box = box,
            .tabIndex = tabIndex,
            .sliderValue = value,
            .accessibleName = accessibleName};
}

constexpr ControlSpec button(std::string_view name, std::string_view caption, TwipsBox box,
                             int tabIndex, ButtonRole role = ButtonRole::Plain) {
    return {.name = name,
            .kind = ControlKind::Button,
            .caption = caption,
            .box = box,
            .tabIndex = tabIndex,
            .buttonRole = role};
}

constexpr ControlSpec checkBox(std::string_view name, std::string_view caption, TwipsBox box,
                               int tabIndex, Availability availability) {
    return {.name = name,
            .kind = ControlKind::CheckBox,
            .caption = caption,
            .box = box,
            .tabIndex = tabIndex,
            .availability = availability};
}

constexpr std::array<ControlSpec, 32> controlTable{{
    // The preview: the panel first, so that the sample text is drawn above it.
    {.name = "lblBack",
     .kind = ControlKind::Label,
     .caption = "バックの色",
     .box = {240, 240, 4215, 2535},
     .tabIndex = 0,
     .pointSize = previewPoints,
     .backdrop = Backdrop::Opaque,
     .backColour = 0x000000,
     .textColour = 0x808080,
     .accessibleName = "プレビュー"},
    {.name = "lblString",
     .kind = ControlKind::Label,
     .caption = "文字の色",
     .box = {840, 1320, 3855, 375},
     .tabIndex = 1,
     .pointSize = previewPoints,
     .textColour = 0xFFFFFF,
     .accessibleName = "文字の色の見本"},

    // Background colour rows.
    label("Label(3)", "バックの色", {360, 3120, 1215, 255}, 5),
    readout("lblBackCode", "#000000", {1920, 3120, 1455, 255}, 11, "背景の色コード", "btnCPBack"),
    captionOf(label("Label(0)", "赤(RED)", {480, 3600, 1455, 255}, 2), "hscRed"),
    valueLabel("lblRed", "0", {1920, 3600, 615, 255}, 24, "背景の赤の値", "hscRed"),
    slider("hscRed", 0, {2760, 3600, 1695, 255}, 18, "背景の赤"),
    captionOf(label("Label(1)", "緑(GREEN)", {480, 4080, 1455, 255}, 3), "hscGreen"),
    valueLabel("lblGreen", "0", {1920, 4080, 615, 255}, 25, "背景の緑の値", "hscGreen"),
    slider("hscGreen", 0, {2760, 4080, 1695, 255}, 19, "背景の緑"),
    captionOf(label("Label(2)", "青(BLUE)", {480, 4560, 1455, 255}, 4), "hscBlue"),
    valueLabel("lblBlue", "0", {1920, 4560, 615, 255}, 26, "背景の青の値", "hscBlue"),
    slider("hscBlue", 0, {2760, 4560, 1695, 255}, 20, "背景の青"),

    // Text colour rows.
    label("Label(7)", "文字の色", {360, 5040, 1215, 255}, 9),
    readout("lblTextCode", "#FFFFFF", {1920, 5040, 1455, 255}, 12, "文字の色コード", "btnCPText"),
    captionOf(label("Label(4)", "赤(RED)", {480, 5520, 1455, 255}, 6), "hscTRed"),
    valueLabel("lblTRed", "255", {1920, 5520, 615, 255}, 27, "文字の赤の値", "hscTRed"),
    slider("hscTRed", 255, {2760, 5520, 1695, 255}, 21, "文字の赤"),
    captionOf(label("Label(5)", "緑(GREEN)", {480, 6000, 1455, 255}, 7), "hscTGreen"),
    valueLabel("lblTGreen", "255", {1920, 6000, 615, 255}, 28, "文字の緑の値", "hscTGreen"),
    slider("hscTGreen", 255, {2760, 6000, 1695, 255}, 22, "文字の緑"),
    captionOf(label("Label(6)", "青(BLUE)", {480, 6480, 1455, 255}, 8), "hscTBlue"),
    valueLabel("lblTBlue", "255", {1920, 6480, 615, 255}, 29, "文字の青の値", "hscTBlue"),
    slider("hscTBlue", 255, {2760, 6480, 1695, 255}, 23, "文字の青"),

    // The right-hand column. Both check boxes reach past the client area and are clipped there.
    checkBox("chkNow", "変更をすぐに反映する", {4680, 360, 2895, 255}, 31, Availability::Enabled),
    checkBox("chkAlways", "常に前面に表示する", {4680, 840, 2895, 255}, 30, Availability::Disabled),
    button("btnRedraw", "変更を反映する", {4920, 2520, 1575, 615}, 10, ButtonRole::Default),
    button("btnCancel", "変更を元に戻す", {4920, 3240, 1575, 615}, 15),
    button("btnUndo", "１つ前の色に戻す", {4920, 3960, 1575, 615}, 16),
    button("btnCPBack", "背景の色コードをコピーする", {4920, 4680, 1575, 615}, 13),
    button("btnCPText", "文字の色コードをコピーする", {4920, 5400, 1575, 615}, 14),
    button("btnEnd", "終了する", {4920, 6120, 1575, 615}, 17),
}};

constexpr std::array<MenuItemSpec, 4> menuTable{{
    {.name = "mnuNow", .caption = "変更をすぐに反映する(&N)", .checkable = true},
    {.name = "mnuAlways",
     .caption = "常に最前面に表示(&A)",
     .availability = Availability::Disabled,
     .checkable = true},
    {.name = "mnuLine", .caption = "-"},
    {.name = "mnuExit", .caption = "終了(&X)"},
}};

constexpr bool takesFocus(const ControlSpec& row) {
    return row.kind != ControlKind::Label;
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
    std::array<std::string_view, count> names{};
    std::transform(focusable.begin(), focusable.end(), names.begin(),
                   [](const ControlSpec* row) { return row->name; });
    return names;
}();

} // namespace

std::span<const MenuItemSpec> menuItems() noexcept {
    return menuTable;
}

std::span<const ControlSpec> controls() noexcept {
    return controlTable;
}

const ControlSpec* findControl(std::string_view name) noexcept {
    const auto* found = std::find_if(controlTable.begin(), controlTable.end(),
                                     [name](const ControlSpec& row) { return row.name == name; });
    return found == controlTable.end() ? nullptr : &*found;
}

const MenuItemSpec* findMenuItem(std::string_view name) noexcept {
    const auto* found =
        std::find_if(menuTable.begin(), menuTable.end(),
                     [name](const MenuItemSpec& item) { return item.name == name; });
    return found == menuTable.end() ? nullptr : &*found;
}

std::span<const std::string_view> tabOrder() noexcept {
    return focusOrder;
}

} // namespace sorvane
