// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pair_check.h"

#include "model/contrast.h"
#include "model/lightness_contrast.h"
#include "window/wording.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sorvane {
namespace {

// The shortest text that reads back as the same double, so that a script sees the exact ratio
// the verdicts were judged on.
std::string exact(double value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), written.ptr};
}

std::string_view jsonBoolean(bool value) noexcept {
    return value ? "true" : "false";
}

std::string_view jsonBoolean(Verdict verdict) noexcept {
    return jsonBoolean(verdict == Verdict::Passes);
}

Verdict verdictAsked(const CheckRequest& request, const ContrastVerdicts& verdicts) noexcept {
    if (request.size == TextSize::Large) {
        return request.level == ContrastLevel::AA ? verdicts.largeAA : verdicts.largeAAA;
    }
    return request.level == ContrastLevel::AA ? verdicts.normalAA : verdicts.normalAAA;
}

// Every value the JSON object holds is a code, a number, a keyword or a shown number, none of
// which needs escaping.
class JsonObject {
public:
    JsonObject& field(std::string_view key, std::string_view literal) {
        m_text.append(m_text.size() == 1 ? "\"" : ",\"").append(key).append("\":").append(literal);
        return *this;
    }

    JsonObject& string(std::string_view key, std::string_view value) {
        return field(key, std::string{"\""}.append(value).append("\""));
    }

    [[nodiscard]] std::string close() && { return std::move(m_text).append("}\n"); }

private:
    std::string m_text{"{"};
};

} // namespace

PairCheck checkPair(const CheckRequest& request, const ColourPair& pair, std::optional<long> line) {
    const double ratio = contrastRatio(pair.background, pair.text);
    const ContrastVerdicts verdicts = judgeContrast(ratio);
    const double lc = lightnessContrast(pair.text, pair.background);
    const bool passed = verdictAsked(request, verdicts) == Verdict::Passes &&
                        (!request.apcaMinimum.has_value() || std::abs(lc) >= *request.apcaMinimum);
    if (request.format == ReportFormat::Text) {
        return {.passed = passed, .report = reportOf(pair.background, pair.text)};
    }

    const ColourTexts codes = textsOf(pair);
    JsonObject json;
    if (line.has_value()) {
        json.field("line", std::to_string(*line));
    }
    json.string("background", codes.BackCode)
        .string("text", codes.TextCode)
        .field("contrast_ratio", exact(ratio))
        .string("contrast_ratio_shown", shownContrastRatio(ratio))
        .field("normal_aa", jsonBoolean(verdicts.normalAA))
        .field("normal_aaa", jsonBoolean(verdicts.normalAAA))
        .field("large_aa", jsonBoolean(verdicts.largeAA))
        .field("large_aaa", jsonBoolean(verdicts.largeAAA))
        .field("apca_lc", exact(lc))
        .string("apca_lc_shown", shownLightnessContrast(lc))
        .string("level", request.level == ContrastLevel::AA ? "AA" : "AAA")
        .string("text_size", request.size == TextSize::Large ? "large" : "normal")
        .field("apca_minimum",
               request.apcaMinimum.has_value() ? exact(*request.apcaMinimum) : "null")
        .field("passed", jsonBoolean(passed));
    return {.passed = passed, .report = std::move(json).close()};
}

} // namespace sorvane
