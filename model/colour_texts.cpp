// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/colour_texts.h"

namespace sorvane {
namespace {

constexpr std::array componentFields{&ColourTexts::Red,  &ColourTexts::Green,  &ColourTexts::Blue,
                                     &ColourTexts::TRed, &ColourTexts::TGreen, &ColourTexts::TBlue};

constexpr std::size_t indexOf(Component which) noexcept {
    return static_cast<std::size_t>(which);
}

} // namespace

ColourTexts initialTexts() {
    return {"0", "0", "0", "255", "255", "255", "#000000", "#FFFFFF"};
}

std::string& component(ColourTexts& texts, Component which) noexcept {
    return texts.*componentFields.at(indexOf(which));
}

const std::string& component(const ColourTexts& texts, Component which) noexcept {
    return texts.*componentFields.at(indexOf(which));
}

std::array<std::string_view, 6> componentTexts(const ColourTexts& texts) noexcept {
    return {texts.Red, texts.Green, texts.Blue, texts.TRed, texts.TGreen, texts.TBlue};
}

} // namespace sorvane
