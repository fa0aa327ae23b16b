#pragma once

// Reading the colours in a text a person copied: codes, rgb()/hsl(), colour names and CSS
// declarations, found among other words. It says which colours the text gives and for which
// half, or why it gives none; which half has the focus, moving sliders and wording a refusal
// are the window's.

#include "model/colour_rules.h"

#include <string_view>

namespace sorvane {

enum class ReadingKind {
    Pair,           ///< both halves: two bare colours, or color and background declarations
    BackgroundOnly, ///< a background or background-color declaration alone
    TextOnly,       ///< a color declaration alone
    EitherHalf,     ///< one colour that names no half: it goes to the half with the focus
    Refused,        ///< nothing is taken; the reason says why
};

enum class ReadingRefusal {
    NoColour,       ///< nothing in the text is a colour
    Unfinished,     ///< a function the text ends inside, or an empty value: "rgb(12,", "color:"
    Unreadable,     ///< no colour we read: "#12345", "rgb(1, 2)", "color: lab(50% 40 59)"
    Translucent,    ///< alpha below 1 ("#0008", "rgba(0, 0, 0, 0.5)"), or "transparent"
    NoFixedColour,  ///< depends on where it is used: "currentcolor", "inherit", system colours
    TooManyColours, ///< three or more colours
    HalfGivenTwice, ///< two different colours declared for the same half
    HalfUnclear,    ///< two colours among other words, or a colour outside the declarations
};

/// What a text gave. Only the fields its kind names are set; the others stay 0.
struct ColourReading {
    ReadingKind kind = ReadingKind::Refused;
    ColourValue background = 0;                       ///< Pair, BackgroundOnly
    ColourValue text = 0;                             ///< Pair, TextOnly
    ColourValue colour = 0;                           ///< EitherHalf
    ReadingRefusal reason = ReadingRefusal::NoColour; ///< Refused

    friend bool operator==(const ColourReading&, const ColourReading&) = default;
};

/// The colours in a text, or the reason it gives none. Any bytes are fine; it never guesses:
/// - Forms, any letter case: "#RGB", "#RRGGBB", and "#RGBA"/"#RRGGBBAA" only with alpha F/FF;
///   six hex digits without "#"; rgb()/rgba() and hsl()/hsla(), commas or spaces with an
///   optional "/ alpha"; the 148 CSS names. Other CSS colour functions are refused.
/// - rgb() numbers and percentages, hsl() saturation and lightness (percentages, or plain
///   numbers meaning the same) and alpha are clamped to their range, as CSS does; the hue wraps
///   and may carry deg, grad, rad or turn. A fraction of 255 rounds to the nearest integer,
///   halves up: "rgb(50%, 0, 0)" and "hsl(0, 100%, 25%)" both give red 128.
/// - Spaces, quotes, commas, semicolons, "!important" and /* comments */ around colours are
///   ignored. Codes and functions are found among other words; a colour name or six bare hex
///   digits counts only when the text holds nothing but colours, so "the red button" and
///   "facade" inside a sentence name no colour.
/// - Declarations: once the text declares color, background or background-color, only those
///   values count, each of which must be one colour; other properties (border-color, ...) are
///   skipped. "name:" with a word right before it is prose, not a declaration
///   ("Background color: #fff" is one colour for either half).
/// - Bare colours: one is EitherHalf; two in a row are background then text; two among other
///   words are refused, since "#333 text on #FAFAFA" says the halves in words.
/// - The first colour that cannot be taken, in text order, gives the reason.
[[nodiscard]] ColourReading readColours(std::string_view text);

} // namespace sorvane
