// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/wording.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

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
          ReadingRefusal::Translucent, ReadingRefusal::NoFixedColour,
          ReadingRefusal::TooManyColours, ReadingRefusal::HalfGivenTwice,
          ReadingRefusal::HalfUnclear}) {
        const std::string message = messageFor(reason);
        const auto at = message.find(forms);
        ASSERT_NE(at, std::string::npos) << message;
        EXPECT_GT(at, 0U) << message;
        reasons.insert(message.substr(0, at));
    }
    EXPECT_EQ(reasons.size(), 8U);
}

TEST(Wording, PreviewTellsItsContrastThenThatColoursComeIn) {
    const std::string description = describePreview(0x000000, 0xFFFFFF);
    EXPECT_EQ(description.substr(0, description.find('\n')), describeContrast(0x000000, 0xFFFFFF));
    EXPECT_NE(description.find("Ctrl+V"), std::string::npos);
    EXPECT_NE(description.find("ドロップ"), std::string::npos);
}

TEST(Wording, LabelDescriptionSaysWhatTheLabelIsThenWhatItTells) {
    EXPECT_EQ(describeLabel("プレビュー", "コントラスト比 21.00:1"),
              "プレビュー。コントラスト比 21.00:1");
    EXPECT_EQ(describeLabel("", "コントラスト比 21.00:1"), "コントラスト比 21.00:1");
    EXPECT_EQ(describeLabel("プレビュー", ""), "プレビュー");
}

} // namespace
} // namespace sorvane::test
