// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/wording.h"

#include "model/contrast.h"

#include <array>
#include <charconv>

namespace sorvane {
namespace {

std::string_view word(Verdict verdict) noexcept {
    return verdict == Verdict::Passes ? "合格" : "不合格";
}

std::string_view reasonFor(ReadingRefusal reason) noexcept {
    switch (reason) {
    case ReadingRefusal::NoColour:
        return "クリップボードに色が見つかりません。";
    case ReadingRefusal::Unfinished:
        return "色の書き方が途中で終わっています。";
    case ReadingRefusal::Unreadable:
        return "読み取れない色の書き方があります。";
    case ReadingRefusal::Translucent:
        return "透明度のある色は使えません。下にある色によって見え方が変わるためです。";
    case ReadingRefusal::NoFixedColour:
        return "使う場所で決まる色（currentcolor、inherit など）は使えません。";
    case ReadingRefusal::TooManyColours:
        return "色が3つ以上あります。背景の色と文字の色の2色までにしてください。";
    case ReadingRefusal::HalfGivenTwice:
        return "背景の色か文字の色に、違う色が2つ指定されています。";
    case ReadingRefusal::HalfUnclear:
        return "どちらが背景の色で、どちらが文字の色か分かりません。";
    }
    return {};
}

constexpr std::string_view workingForms =
    "\n\n使える書き方:\n"
    "1色: #333、#FAFAFA、FAFAFA、rgb(51, 51, 51)、hsl(0, 0%, 20%)、white などの色の名前\n"
    "2色: 「#FAFAFA #333」（背景、文字の順）、「background: #FAFAFA; color: #333;」";

constexpr std::string_view colourInHint =
    "色は Ctrl+V で貼り付けるか、ドロップできます（パネルには背景の色、見本の文字には文字の色）";

} // namespace

std::string_view messageFor(ApplyOutcome outcome) noexcept {
    switch (outcome) {
    case ApplyOutcome::StoppedNotANumber:
        return "数値を入力してください";
    case ApplyOutcome::AppliedAfterRangeWarning:
        return "数値が範囲内にありません";
    case ApplyOutcome::Applied:
        break;
    }
    return {};
}

std::string messageFor(ReadingRefusal reason) {
    return std::string{reasonFor(reason)}.append(workingForms);
}

std::string describeContrast(ColourValue background, ColourValue text) {
    const double ratio = contrastRatio(background, text);
    const ContrastVerdicts verdicts = judgeContrast(ratio);
    std::array<char, 8> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), ratio,
                                       std::chars_format::fixed, 2);
    std::string line{"コントラスト比 "};
    line.append(digits.data(), written.ptr)
        .append(":1 通常の文字 AA ")
        .append(word(verdicts.normalAA))
        .append("・AAA ")
        .append(word(verdicts.normalAAA))
        .append("、大きな文字 AA ")
        .append(word(verdicts.largeAA))
        .append("・AAA ")
        .append(word(verdicts.largeAAA));
    return line;
}

std::string describePreview(ColourValue background, ColourValue text) {
    return describeContrast(background, text).append("\n").append(colourInHint);
}

std::string describeLabel(std::string_view what, std::string_view tells) {
    std::string description{what};
    if (!what.empty() && !tells.empty()) {
        description.append("。");
    }
    return description.append(tells);
}

} // namespace sorvane
