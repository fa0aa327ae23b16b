// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/control_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace sorvane::test {
namespace {

TEST(ControlTable, NamesAndTabPositionsAreUnique) {
    std::set<std::string_view> names;
    std::vector<int> tabIndices;
    for (const ControlSpec& row : controls()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        tabIndices.push_back(row.tabIndex);
    }
    for (const MenuItemSpec& item : menuItems()) {
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
    }
    std::sort(tabIndices.begin(), tabIndices.end());
    std::vector<int> expected(controls().size());
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(tabIndices, expected);
}

TEST(ControlTable, TabVisitsTheFocusableControlsByTabPosition) {
    std::vector<std::string_view> order;
    for (const Control& control : tabOrder()) {
        order.push_back(rowOf(control).name);
    }
    EXPECT_EQ(order, (std::vector<std::string_view>{"btnRedraw", "btnCPBack", "btnCPText",
                                                    "btnCancel", "btnUndo", "btnEnd", "hscRed",
                                                    "hscGreen", "hscBlue", "hscTRed", "hscTGreen",
                                                    "hscTBlue", "chkAlways", "chkNow"}));
}

// Only the two check boxes and the sample text reach past an edge: the check boxes are clipped
// by the window, the sample text by nothing since its text stays inside the panel.
TEST(ControlTable, ControlsStayInsideTheClientArea) {
    const std::set<std::string_view> reachingOut{"chkNow", "chkAlways"};
    for (const ControlSpec& row : controls()) {
        const TwipsBox& box = row.box;
        EXPECT_GE(box.left, 0) << row.name;
        EXPECT_GE(box.top, 0) << row.name;
        EXPECT_LE(box.top + box.height, mainWindow.clientHeight) << row.name;
        EXPECT_EQ(box.left + box.width > mainWindow.clientWidth, reachingOut.contains(row.name))
            << row.name;
        EXPECT_EQ(box.left % twipsPerPixel + box.top % twipsPerPixel + box.width % twipsPerPixel +
                      box.height % twipsPerPixel,
                  0)
            << row.name << " does not fall on whole pixels at 96 dpi";
    }
}

// Each name is the one the widget is found by, written once in nameOf; a row copied and half
// edited would still give one control two rows, or a widget the handlers never reach.
TEST(ControlTable, EachRowIsNamedAfterItsControl) {
    for (const ControlSpec& row : controls()) {
        EXPECT_EQ(&rowOf(row.id), &row) << row.name;
        EXPECT_EQ(row.name, nameOf(row.id));
    }
    for (const MenuItemSpec& row : menuItems()) {
        EXPECT_EQ(&rowOf(row.id), &row) << row.name;
        EXPECT_EQ(row.name, nameOf(row.id));
    }
    using Names = std::vector<std::string_view>;
    const auto namesOf = [](const auto& ids) {
        Names names;
        for (const auto id : ids) {
            names.push_back(nameOf(id));
        }
        return names;
    };
    EXPECT_EQ(namesOf(allOf<Label>),
              (Names{"lblBack", "lblString", "lblBackCode", "lblTextCode", "lblRed", "lblGreen",
                     "lblBlue", "lblTRed", "lblTGreen", "lblTBlue", "Label(0)", "Label(1)",
                     "Label(2)", "Label(3)", "Label(4)", "Label(5)", "Label(6)", "Label(7)"}));
    EXPECT_EQ(namesOf(allOf<Slider>),
              (Names{"hscRed", "hscGreen", "hscBlue", "hscTRed", "hscTGreen", "hscTBlue"}));
    EXPECT_EQ(namesOf(allOf<Button>),
              (Names{"btnRedraw", "btnCancel", "btnUndo", "btnCPBack", "btnCPText", "btnEnd"}));
    EXPECT_EQ(namesOf(allOf<CheckBox>), (Names{"chkNow", "chkAlways"}));
    EXPECT_EQ(namesOf(allOf<MenuItem>), (Names{"mnuNow", "mnuAlways", "mnuLine", "mnuExit"}));
}

} // namespace
} // namespace sorvane::test
