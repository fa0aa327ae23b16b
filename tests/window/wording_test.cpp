// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/wording.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane::test {
namespace {

TEST(Wording, ApplyMessagesBelongToTheirOutcomes) {
    EXPECT_EQ(messageFor(ApplyOutcome::StoppedNotANumber), "数値を入力してください");
    EXPECT_EQ(messageFor(ApplyOutcome::AppliedAfterRangeWarning), "数値が範囲内にありません");
    EXPECT_TRUE(messageFor(ApplyOutcome::Applied).empty());
}

TEST(Wording, ContrastGivesRatioWithTwoDecimalsAndTheVerdicts) {
    EXPECT_EQ(describeContrast(0x000000, 0xFFFFFF),
              "コントラスト比 21.00:1 通常の文字 AA 合格・AAA 合格、大きな文字 AA 合格・AAA 合格");
    EXPECT_EQ(describeContrast(0xFFFFFF, 0x777777),
              "コントラスト比 4.48:1 通常の文字 AA 不合格・AAA 不合格、大きな文字 AA 合格・AAA "
              "不合格");
}

// Each reason says what was wrong in its own words, and every message shows the forms that work.
TEST(Wording, RefusedPasteSaysWhyThenWhatWorks) {
    const std::string forms = "\n\n使える書き方:\n1色: #333、";
    std::set<std::string> reasons;
    for (const ReadingRefusal reason :
         {ReadingRefusal::NoColour, ReadingRefusal::Unfinished, ReadingRefusal::Unreadable,
          ReadingRefusal::TranslucentBackground, ReadingRefusal::NoFixedColour,
          ReadingRefusal::TooManyColours, ReadingRefusal::HalfGivenTwice,
          ReadingRefusal::HalfUnclear, ReadingRefusal::FunctionNotRead, ReadingRefusal::TooLong}) {
        const std::string message = messageFor(reason);
        const auto at = message.find(forms);
        ASSERT_NE(at, std::string::npos) << message;
        EXPECT_GT(at, 0U) << message;
        reasons.insert(message.substr(0, at));
    }
    EXPECT_EQ(reasons.size(), 10U);
}

TEST(Wording, RefusalOfAFunctionNamesIt) {
    EXPECT_TRUE(messageFor(ReadingRefusal::FunctionNotRead, "var").starts_with("var() "));
}

// Whoever receives a report can paste it back into the pair it describes.
TEST(Wording, ReportPastesBackAsItsPair) {
    for (ColourValue background = 0; background <= 0xFFFFFF; background += 0x0F1B27) {
        const ColourValue text = 0xFFFFFF - background;
        EXPECT_EQ(
            readColours(reportOf(background, text)),
            ColourReading({.kind = ReadingKind::Pair, .background = background, .text = text}))
            << reportOf(background, text);
    }
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.emplace_back(text);
    return lines;
}

TEST(Wording, PreviewTellsBothContrastsThenHowColoursComeInAndOut) {
    const std::vector<std::string> lines = linesOf(describePreview(0x000000, 0xFFFFFF));
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines.at(0), describeContrast(0x000000, 0xFFFFFF));
    EXPECT_EQ(lines.at(1), "APCA Lc -107.9");
    EXPECT_NE(lines.at(2).find("Ctrl+V"), std::string::npos);
    EXPECT_NE(lines.at(2).find("ドロップ"), std::string::npos);
    const std::string& keys = lines.at(3);
    EXPECT_TRUE(std::ranges::all_of(
        std::array{"Ctrl+Shift+P", "Ctrl+Shift+A", "Ctrl+Shift+C"},
        [&keys](const char* key) { return keys.find(key) != std::string::npos; }))
        << keys;
}

// Dark text on a light background counts up, light text on a dark one down.
TEST(Wording, LightnessContrastIsApcaWithItsSignAndOneDecimal) {
    EXPECT_EQ(describeLightnessContrast(0xFFFFFF, 0x888888), "APCA Lc 63.1");
    EXPECT_EQ(describeLightnessContrast(0x888888, 0xFFFFFF), "APCA Lc -68.5");
    EXPECT_EQ(describeLightnessContrast(cssColour(0x123456), cssColour(0x123456)), "APCA Lc 0.0");
}

TEST(Wording, ReportGivesThePairThenEachVerdictOnALineOfItsOwn) {
    // Linen, whose channels differ, so that a swapped byte order shows in the code.
    EXPECT_EQ(reportOf(cssColour(0xFAF0E6), 0x333333), "背景 #FAF0E6\n"
                                                       "文字 #333333\n"
                                                       "コントラスト比 11.23:1\n"
                                                       "通常の文字 AA 合格\n"
                                                       "通常の文字 AAA 合格\n"
                                                       "大きな文字 AA 合格\n"
                                                       "大きな文字 AAA 合格\n"
                                                       "APCA Lc 90.6\n");
    const std::vector<std::string> lines = linesOf(reportOf(0xFFFFFF, 0x777777));
    EXPECT_EQ(std::vector(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"コントラスト比 4.48:1", "通常の文字 AA 不合格",
                                        "通常の文字 AAA 不合格", "大きな文字 AA 合格",
                                        "大きな文字 AAA 不合格", "APCA Lc 71.1", ""}));
}

TEST(Wording, OutOfReachNamesTheMovingHalfTheOtherHalfAndTheLevel) {
    EXPECT_EQ(messageFor(ContrastLevel::AAA, Half::Text),
              "どの文字の色にしても、この背景の色とのコントラスト比は AAA（7:1）に届きません。");
    EXPECT_EQ(messageFor(ContrastLevel::AA, Half::Background),
              "どの背景の色にしても、この文字の色とのコントラスト比は AA（4.5:1）に届きません。");
}

TEST(Wording, LabelDescriptionSaysWhatTheLabelIsThenWhatItTells) {
    EXPECT_EQ(describeLabel("プレビュー", "コントラスト比 21.00:1"),
              "プレビュー。コントラスト比 21.00:1");
    EXPECT_EQ(describeLabel("", "コントラスト比 21.00:1"), "コントラスト比 21.00:1");
    EXPECT_EQ(describeLabel("プレビュー", ""), "プレビュー");
}

} // namespace
} // namespace sorvane::test
