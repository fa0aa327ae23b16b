#include "window/wording.h"

#include <gtest/gtest.h>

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

TEST(Wording, LabelDescriptionSaysWhatTheLabelIsThenWhatItTells) {
    EXPECT_EQ(describeLabel("プレビュー", "コントラスト比 21.00:1"),
              "プレビュー。コントラスト比 21.00:1");
    EXPECT_EQ(describeLabel("", "コントラスト比 21.00:1"), "コントラスト比 21.00:1");
    EXPECT_EQ(describeLabel("プレビュー", ""), "プレビュー");
}

} // namespace
} // namespace sorvane::test
