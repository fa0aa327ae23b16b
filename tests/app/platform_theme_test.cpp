// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform theme the program names for each desktop, with and without a plugin that has
// taken the name of Qt's KDE theme; the desktop test checks what each choice loads.

#include "app/platform_theme.h"
#include "tests/row_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace sorvane::test {
namespace {

struct Desktop {
    const char* name;
    DesktopSettings settings;
    bool kdePluginInstalled;
    std::optional<std::string> theme;
};

DesktopSettings on(const char* desktops, bool kdeSession = false, const char* userTheme = "") {
    return {.userTheme = userTheme, .currentDesktops = desktops, .kdeSession = kdeSession};
}

class ThemeChoice : public testing::TestWithParam<Desktop> {};

TEST_P(ThemeChoice, NamesQtsOwnThemeUnlessTheUserNamedOne) {
    const auto& desktop = GetParam();
    const auto pluginAnswersTo = [&desktop](std::string_view name) {
        return desktop.kdePluginInstalled && name == "kde";
    };
    EXPECT_EQ(desktop.theme, builtInThemeFor(desktop.settings, pluginAnswersTo));
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ThemeChoice,
    testing::Values(Desktop{"bare", on(""), false, "generic"},
                    Desktop{"gnome", on("GNOME"), false, "gnome"},
                    Desktop{"ubuntu", on("ubuntu:GNOME"), false, "gnome"},
                    Desktop{"cinnamon", on("X-Cinnamon"), false, "gnome"},
                    Desktop{"xfce", on("XFCE"), false, "gnome"},
                    Desktop{"plasma", on("KDE"), false, "kde"},
                    Desktop{"plasmaWithItsPlugin", on("KDE"), true, "gnome"},
                    Desktop{"plasmaByItsOlderSign", on("", true), false, "kde"},
                    Desktop{"sway", on("sway"), false, "generic"},
                    Desktop{"userNamedGtk", on("GNOME", false, "gtk3"), false, std::nullopt},
                    Desktop{"userNamedKde", on("KDE", true, "kde"), true, std::nullopt}),
    RowName{});

TEST(ThemePlugins, AnswerToTheirKeysWithoutRegardToCase) {
    const std::vector<std::vector<std::string>> plugins{{"gtk3"}, {"xdgdesktopportal", "flatpak"}};
    EXPECT_TRUE(anyPluginAnswersTo(plugins, "GTK3"));
    EXPECT_TRUE(anyPluginAnswersTo(plugins, "flatpak"));
    EXPECT_FALSE(anyPluginAnswersTo(plugins, "kde"));
    EXPECT_FALSE(anyPluginAnswersTo({}, "kde"));
}

} // namespace
} // namespace sorvane::test
