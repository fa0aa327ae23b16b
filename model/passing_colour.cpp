// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/passing_colour.h"

#include "model/contrast.h"

namespace sorvane {

std::optional<ColourValue> nearestPassingColour(ColourValue from, ColourValue against,
                                                ContrastLevel level) {
    const double needed = level == ContrastLevel::AA ? 4.5 : 7.0;
    for (const ColourValue candidate : {from, ColourValue{0x000000}, ColourValue{0xFFFFFF}}) {
        if (contrastRatio(candidate, against) >= needed) {
            return candidate;
        }
    }
    return std::nullopt;
}

Nudge nudgeTowardsPassing(ColourValue moving, ColourValue fixed) {
    const ContrastVerdicts verdicts = judgeContrast(contrastRatio(moving, fixed));
    if (verdicts.normalAAA == Verdict::Passes) {
        return {NudgeOutcome::PassesAAAlready, ContrastLevel::AAA, moving};
    }
    const ContrastLevel level =
        verdicts.normalAA == Verdict::Passes ? ContrastLevel::AAA : ContrastLevel::AA;
    const std::optional<ColourValue> nearest = nearestPassingColour(moving, fixed, level);
    if (!nearest) {
        return {NudgeOutcome::OutOfReach, level, moving};
    }
    return {NudgeOutcome::Moved, level, *nearest};
}

} // namespace sorvane
