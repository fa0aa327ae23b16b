#include "model/contrast.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace sorvane {
namespace {

// sRGB's transfer curve, undone: the channel's share of linear light.
double linearChannel(ColourValue colour, unsigned shift) noexcept {
    const double encoded = static_cast<double>((colour >> shift) & 0xFFU) / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

Verdict atLeast(double ratio, double level) noexcept {
    return ratio >= level ? Verdict::Passes : Verdict::Fails;
}

const char* word(Verdict verdict) noexcept {
    return verdict == Verdict::Passes ? "合格" : "不合格";
}

} // namespace

double relativeLuminance(ColourValue colour) noexcept {
    // A colour value keeps red in the low byte.
    return 0.2126 * linearChannel(colour, 0U) + 0.7152 * linearChannel(colour, 8U) +
           0.0722 * linearChannel(colour, 16U);
}

double contrastRatio(ColourValue first, ColourValue second) noexcept {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastVerdicts judgeContrast(double ratio) noexcept {
    return {.normalAA = atLeast(ratio, 4.5),
            .normalAAA = atLeast(ratio, 7.0),
            .largeAA = atLeast(ratio, 3.0),
            .largeAAA = atLeast(ratio, 4.5)};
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

} // namespace sorvane
