#include "model/colour_notation.h"

#include "model/ascii_text.h"
#include "model/colour_names.h"
#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace sorvane {
namespace {

constexpr std::string_view argumentSpaces = " \t\n\r\f";

ColourValue fromChannels(std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept {
    return ColourValue{r} | ColourValue{g} << 8U | ColourValue{b} << 16U;
}

/// A channel on the 0-255 scale as a byte: clamped, then rounded to the nearest, halves up.
std::uint8_t channelByte(double value) noexcept {
    return static_cast<std::uint8_t>(std::round(std::clamp(value, 0.0, 255.0)));
}

std::uint8_t hexByte(char high, char low) noexcept {
    return static_cast<std::uint8_t>(hexDigitValue(high) * 16 + hexDigitValue(low));
}

/// The three or four values between a function's parentheses.
struct Arguments {
    std::array<std::string_view, 4> values{};
    std::size_t count = 0;

    [[nodiscard]] bool add(std::string_view value) noexcept {
        if (value.empty() || value.find_first_of(argumentSpaces) != std::string_view::npos ||
            count == values.size()) {
            return false;
        }
        values.at(count++) = value;
        return true;
    }
};

std::string_view trimmed(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(argumentSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(argumentSpaces) - first + 1);
}

// Commas separate every value, alpha included ("1, 2, 3, 0.5"). Without commas, spaces separate
// the three components and "/" comes before alpha ("1 2 3 / 0.5"); the two are never mixed.
std::optional<Arguments> splitArguments(std::string_view inside) noexcept {
    Arguments arguments;
    if (inside.find(',') != std::string_view::npos) {
        if (inside.find('/') != std::string_view::npos) {
            return std::nullopt;
        }
        for (std::string_view rest = inside;;) {
            const auto comma = rest.find(',');
            if (!arguments.add(trimmed(rest.substr(0, comma)))) {
                return std::nullopt;
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        return arguments.count >= 3 ? std::optional{arguments} : std::nullopt;
    }
    const auto slash = inside.find('/');
    std::string_view components = inside.substr(0, slash);
    for (auto first = components.find_first_not_of(argumentSpaces); first != std::string_view::npos;
         first = components.find_first_not_of(argumentSpaces)) {
        components.remove_prefix(first);
        const auto end = std::min(components.find_first_of(argumentSpaces), components.size());
        if (!arguments.add(components.substr(0, end))) {
            return std::nullopt;
        }
        components.remove_prefix(end);
    }
    if (arguments.count != 3 ||
        (slash != std::string_view::npos && !arguments.add(trimmed(inside.substr(slash + 1))))) {
        return std::nullopt;
    }
    return arguments;
}

/// A suffix a value may carry, and how many of its units make the whole range: 255 for a plain
/// channel, 100 for a percentage, 360 for degrees in a turn.
struct Unit {
    std::string_view suffix;
    double whole;
};

struct Measured {
    double number;
    double whole;
};

// The first unit whose suffix the value ends in and whose rest is a number. Units are listed
// with the empty suffix last and "grad" before "rad", so that each value finds its own.
std::optional<Measured> readMeasured(std::string_view value, std::span<const Unit> units) noexcept {
    for (const Unit& unit : units) {
        if (value.size() < unit.suffix.size()) {
            continue;
        }
        const auto numberLength = value.size() - unit.suffix.size();
        if (!equalsLowerWord(value.substr(numberLength), unit.suffix)) {
            continue;
        }
        if (const auto number = readNumber(value.substr(0, numberLength))) {
            return Measured{*number, unit.whole};
        }
    }
    return std::nullopt;
}

constexpr std::array channelUnits{Unit{"%", 100.0}, Unit{"", 255.0}};
constexpr std::array alphaUnits{Unit{"%", 100.0}, Unit{"", 1.0}};
constexpr std::array percentUnits{Unit{"%", 100.0}, Unit{"", 100.0}};
constexpr std::array hueUnits{Unit{"deg", 360.0}, Unit{"grad", 400.0},
                              Unit{"rad", 2.0 * std::numbers::pi}, Unit{"turn", 1.0},
                              Unit{"", 360.0}};

NotationResult withAlpha(NotationResult colour, const Arguments& arguments) noexcept {
    if (arguments.count < 4 || std::holds_alternative<ReadingRefusal>(colour)) {
        return colour;
    }
    const auto alpha = readMeasured(arguments.values[3], alphaUnits);
    if (!alpha) {
        return ReadingRefusal::Unreadable;
    }
    return alpha->number < alpha->whole ? NotationResult{ReadingRefusal::Translucent} : colour;
}

NotationResult readRgb(const Arguments& arguments) noexcept {
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto channel = readMeasured(arguments.values.at(i), channelUnits);
        if (!channel) {
            return ReadingRefusal::Unreadable;
        }
        // Multiplied before divided, so that "50%" is exactly 127.5 and rounds up.
        channels.at(i) = channelByte(channel->number * 255.0 / channel->whole);
    }
    return fromChannels(channels[0], channels[1], channels[2]);
}

double fractionOf(const Measured& measured) noexcept {
    return std::clamp(measured.number / measured.whole, 0.0, 1.0);
}

// The hue is wrapped in its own unit before it becomes degrees, so that no finite hue, however
// large, overflows on the way.
NotationResult readHsl(const Arguments& arguments) noexcept {
    const auto hue = readMeasured(arguments.values[0], hueUnits);
    const auto saturation = readMeasured(arguments.values[1], percentUnits);
    const auto lightness = readMeasured(arguments.values[2], percentUnits);
    if (!hue || !saturation || !lightness) {
        return ReadingRefusal::Unreadable;
    }
    double degrees = std::fmod(hue->number, hue->whole) * 360.0 / hue->whole;
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const double s = fractionOf(*saturation);
    const double l = fractionOf(*lightness);
    const double chroma = s * std::min(l, 1.0 - l);
    const auto channel = [&](double offset) {
        const double k = std::fmod(offset + degrees / 30.0, 12.0);
        return channelByte(255.0 *
                           (l - chroma * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}))));
    };
    return fromChannels(channel(0.0), channel(8.0), channel(4.0));
}

constexpr auto colourFunctionNames = std::to_array<std::string_view>(
    {"rgb", "rgba", "hsl", "hsla", "hwb", "lab", "lch", "oklab", "oklch", "color-mix"});

// Keywords that are colours only where they are used: the current text colour, the cascade's
// keywords and the system colours.
constexpr auto contextKeywords = std::to_array<std::string_view>(
    {"currentcolor", "inherit",      "initial",       "unset",
     "revert",       "revert-layer", "accentcolor",   "accentcolortext",
     "activetext",   "buttonborder", "buttonface",    "buttontext",
     "canvas",       "canvastext",   "field",         "fieldtext",
     "graytext",     "highlight",    "highlighttext", "linktext",
     "mark",         "marktext",     "selecteditem",  "selecteditemtext",
     "visitedtext"});

bool isOneOf(std::string_view text, std::span<const std::string_view> lowerWords) noexcept {
    return std::any_of(lowerWords.begin(), lowerWords.end(), [text](std::string_view lowerWord) {
        return equalsLowerWord(text, lowerWord);
    });
}

} // namespace

NotationResult readHexDigits(std::string_view digits) noexcept {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!isHexText(digits) || !(shortForm || longForm)) {
        return ReadingRefusal::Unreadable;
    }
    // A short form's digit stands for itself twice: "#abc" is "#aabbcc".
    const std::size_t width = shortForm ? 1 : 2;
    const auto byteAt = [digits, width](std::size_t index) {
        const auto part = digits.substr(index * width, width);
        return hexByte(part.front(), part.back());
    };
    const bool hasAlpha = digits.size() == 4 || digits.size() == 8;
    if (hasAlpha && byteAt(3) != 0xFF) {
        return ReadingRefusal::Translucent;
    }
    return fromChannels(byteAt(0), byteAt(1), byteAt(2));
}

NotationResult readColourFunction(std::string_view name, std::string_view arguments) noexcept {
    const auto split = splitArguments(arguments);
    if (!split) {
        return ReadingRefusal::Unreadable;
    }
    if (equalsLowerWord(name, "rgb") || equalsLowerWord(name, "rgba")) {
        return withAlpha(readRgb(*split), *split);
    }
    if (equalsLowerWord(name, "hsl") || equalsLowerWord(name, "hsla")) {
        return withAlpha(readHsl(*split), *split);
    }
    return ReadingRefusal::Unreadable;
}

bool isColourFunctionName(std::string_view name) noexcept {
    return isOneOf(name, colourFunctionNames);
}

std::optional<NotationResult> readColourWord(std::string_view word) noexcept {
    if (const auto named = namedColour(word)) {
        return *named;
    }
    if (word.size() == 6 && isHexText(word)) {
        return readHexDigits(word);
    }
    if (equalsLowerWord(word, "transparent")) {
        return ReadingRefusal::Translucent;
    }
    if (isOneOf(word, contextKeywords)) {
        return ReadingRefusal::NoFixedColour;
    }
    return std::nullopt;
}

} // namespace sorvane
