// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/colour_halves.h"

#include "model/translucency.h"

#include <algorithm>

namespace sorvane {
namespace {

// The controls that belong to a half; a copy button takes no drop, but holding the focus it
// says which half is meant.
struct Member {
    Control control;
    Half half;
    bool takesDrops;
};

constexpr std::array members{
    Member{Label::lblBack, Half::Background, true},
    Member{Label::lblBackCode, Half::Background, true},
    Member{Slider::hscRed, Half::Background, true},
    Member{Slider::hscGreen, Half::Background, true},
    Member{Slider::hscBlue, Half::Background, true},
    Member{Button::btnCPBack, Half::Background, false},
    Member{Label::lblString, Half::Text, true},
    Member{Label::lblTextCode, Half::Text, true},
    Member{Slider::hscTRed, Half::Text, true},
    Member{Slider::hscTGreen, Half::Text, true},
    Member{Slider::hscTBlue, Half::Text, true},
    Member{Button::btnCPText, Half::Text, false},
};

const Member* memberFor(const Control& control) {
    const auto* found = std::ranges::find(members, control, &Member::control);
    return found == members.end() ? nullptr : found;
}

} // namespace

std::array<Slider, 3> slidersOf(Half half) noexcept {
    if (half == Half::Text) {
        return {Slider::hscTRed, Slider::hscTGreen, Slider::hscTBlue};
    }
    return {Slider::hscRed, Slider::hscGreen, Slider::hscBlue};
}

Label codeLabelOf(Half half) noexcept {
    return half == Half::Text ? Label::lblTextCode : Label::lblBackCode;
}

Half halfWithFocus(const std::optional<Control>& focus) {
    const Member* member = focus ? memberFor(*focus) : nullptr;
    return member == nullptr ? Half::Background : member->half;
}

std::optional<Half> dropHalf(const Control& control) {
    const Member* member = memberFor(control);
    if (member == nullptr || !member->takesDrops) {
        return std::nullopt;
    }
    return member->half;
}

ColourReading seenOverBackground(const ColourReading& reading, Half single,
                                 ColourValue background) {
    if (reading.alpha >= 1.0) {
        return reading;
    }
    ColourReading seen = reading;
    seen.alpha = 1.0;
    switch (reading.kind) {
    case ReadingKind::TextOnly:
        seen.text = seenOver(reading.text, reading.alpha, background);
        return seen;
    case ReadingKind::EitherHalf:
        if (single == Half::Background) {
            return {.kind = ReadingKind::Refused, .reason = ReadingRefusal::TranslucentBackground};
        }
        seen.colour = seenOver(reading.colour, reading.alpha, background);
        return seen;
    case ReadingKind::Pair:
    case ReadingKind::BackgroundOnly:
    case ReadingKind::Refused:
        break;
    }
    return reading;
}

} // namespace sorvane
