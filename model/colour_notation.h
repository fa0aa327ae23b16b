#pragma once

// One colour written in one CSS notation: hex digits, a colour function's arguments or a single
// word. Finding notations in a text, and the halves they are for, are the reader's.

#include "model/colour_reading.h"
#include "model/colour_rules.h"

#include <optional>
#include <string_view>
#include <variant>

namespace sorvane {

/// The colour a notation gives, or why it gives none.
using NotationResult = std::variant<ColourValue, ReadingRefusal>;

/// Hex digits without their "#": 3 or 6 of them, or 4 or 8 ending in an opaque alpha.
[[nodiscard]] NotationResult readHexDigits(std::string_view digits) noexcept;

/// A function by its name (any case) and the text between its parentheses. rgb, rgba, hsl and
/// hsla are read; any other name is refused as unreadable.
[[nodiscard]] NotationResult readColourFunction(std::string_view name,
                                                std::string_view arguments) noexcept;

/// Whether a function name is one of CSS's colour functions, read or not.
[[nodiscard]] bool isColourFunctionName(std::string_view name) noexcept;

/// A word that means a colour or a colour keyword: a colour name, six hex digits, or a keyword
/// with no fixed colour ("transparent", "currentcolor", "inherit", a system colour); nothing
/// for any other word.
[[nodiscard]] std::optional<NotationResult> readColourWord(std::string_view word) noexcept;

} // namespace sorvane
