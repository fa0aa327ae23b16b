#pragma once

// The named colours of CSS, each with its fixed colour. Words that name no fixed colour
// ("transparent", "currentcolor", the system colours) are the reader's to refuse.

#include "model/colour_rules.h"

#include <optional>
#include <string_view>

namespace sorvane {

/// The colour a CSS colour name stands for, in any letter case ("DarkSlateGrey"); nothing for
/// any other word.
[[nodiscard]] std::optional<ColourValue> namedColour(std::string_view word) noexcept;

} // namespace sorvane
