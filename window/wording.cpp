#include "window/wording.h"

#include "model/contrast.h"

#include <array>
#include <charconv>

namespace sorvane {
namespace {

std::string_view word(Verdict verdict) noexcept {
    return verdict == Verdict::Passes ? "合格" : "不合格";
}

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

std::string describeLabel(std::string_view what, std::string_view tells) {
    std::string description{what};
    if (!what.empty() && !tells.empty()) {
        description.append("。");
    }
    return description.append(tells);
}

} // namespace sorvane
