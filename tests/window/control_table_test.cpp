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

// A row's id and its name say the same control: a row copied and half edited would give one
// control two names, or a widget the handlers never reach.
TEST(ControlTable, EachRowIsNamedAfterItsControl) {
    for (const ControlSpec& row : controls()) {
        EXPECT_EQ(&rowOf(row.id), &row) << row.name;
    }
    EXPECT_EQ(rowOf(Slider::hscTBlue).name, "hscTBlue");
    EXPECT_EQ(rowOf(Label::Label3).name, "Label(3)");
    EXPECT_EQ(rowOf(MenuItem::mnuExit).name, "mnuExit");
}

} // namespace
} // namespace sorvane::test
