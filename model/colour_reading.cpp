#include "model/colour_reading.h"

#include "model/ascii_text.h"
#include "model/colour_notation.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace sorvane {
namespace {

enum class TokenKind {
    Word,      ///< ASCII letters, digits, "-" and "_"; or a run of bytes outside ASCII
    Hash,      ///< what follows a "#": ASCII letters, digits, "-" and "_"
    Function,  ///< a colour function's name directly followed by "("
    Property,  ///< "name:" where a declaration can start
    Important, ///< "!important"
    End,       ///< ";", "{", "}" or a line break: where a declaration's value ends
};

struct Token {
    TokenKind kind;
    std::string_view text{}; ///< the word, the hash's digits, the function's or property's name
    std::string_view arguments{}; ///< Function: the text between the parentheses
    bool closed = true;           ///< Function: false when the text ends before ")"
};

constexpr std::string_view lineSpaces = " \t";

// Spaces outside ASCII that web pages and Japanese text put around codes, in UTF-8: the
// no-break space, the ideographic space and the byte order mark.
constexpr std::array unicodeSpaces{std::string_view{"\xC2\xA0"}, std::string_view{"\xE3\x80\x80"},
                                   std::string_view{"\xEF\xBB\xBF"}};

bool isAsciiWordChar(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_';
}

bool isOutsideAscii(char c) noexcept {
    return static_cast<unsigned char>(c) >= 0x80U;
}

/// Cuts a text into the tokens colours are found among; all else (spaces, quotes, commas, other
/// punctuation, comments) only separates them.
class Scanner {
public:
    explicit Scanner(std::string_view text) noexcept
        : m_text(text) {}

    [[nodiscard]] std::vector<Token> tokens() {
        std::vector<Token> tokens;
        while (m_at < m_text.size()) {
            if (const auto token = next()) {
                tokens.push_back(*token);
            }
        }
        return tokens;
    }

private:
    std::optional<Token> next() noexcept {
        const char c = m_text[m_at];
        if (m_text.substr(m_at).starts_with("/*")) {
            const auto end = m_text.find("*/", m_at + 2);
            m_at = end == std::string_view::npos ? m_text.size() : end + 2;
            return std::nullopt;
        }
        if (c == ';' || c == '{' || c == '}' || c == '\n') {
            ++m_at;
            return Token{TokenKind::End};
        }
        if (c == '#') {
            ++m_at;
            const auto digits = takeAsciiWord();
            return digits.empty() ? std::nullopt : std::optional{Token{TokenKind::Hash, digits}};
        }
        if (c == '!') {
            ++m_at;
            return important();
        }
        if (const auto space = unicodeSpaceLength()) {
            m_at += space;
            return std::nullopt;
        }
        if (isAsciiWordChar(c)) {
            return word();
        }
        if (isOutsideAscii(c)) {
            const auto start = m_at;
            while (m_at < m_text.size() && isOutsideAscii(m_text[m_at]) &&
                   unicodeSpaceLength() == 0) {
                ++m_at;
            }
            return Token{TokenKind::Word, m_text.substr(start, m_at - start)};
        }
        ++m_at;
        return std::nullopt;
    }

    [[nodiscard]] std::size_t unicodeSpaceLength() const noexcept {
        const auto rest = m_text.substr(m_at);
        for (const auto space : unicodeSpaces) {
            if (rest.starts_with(space)) {
                return space.size();
            }
        }
        return 0;
    }

    std::string_view takeAsciiWord() noexcept {
        const auto start = m_at;
        while (m_at < m_text.size() && isAsciiWordChar(m_text[m_at])) {
            ++m_at;
        }
        return m_text.substr(start, m_at - start);
    }

    // Reached after "!": a lone "!" is punctuation.
    std::optional<Token> important() noexcept {
        const auto start = m_text.find_first_not_of(lineSpaces, m_at);
        if (start == std::string_view::npos) {
            return std::nullopt;
        }
        const auto resume = m_at;
        m_at = start;
        if (equalsLowerWord(takeAsciiWord(), "important")) {
            return Token{TokenKind::Important};
        }
        m_at = resume;
        return std::nullopt;
    }

    Token word() noexcept {
        const bool afterWord = wordBefore(m_at);
        const auto name = takeAsciiWord();
        if (m_at < m_text.size() && m_text[m_at] == '(' && isColourFunctionName(name)) {
            const auto open = m_at + 1;
            const auto close = m_text.find(')', open);
            if (close == std::string_view::npos) {
                m_at = m_text.size();
                return {TokenKind::Function, name, m_text.substr(open), false};
            }
            m_at = close + 1;
            return {TokenKind::Function, name, m_text.substr(open, close - open)};
        }
        // "Background color: #fff" is a sentence, not a declaration of the text colour.
        const auto colon = m_text.find_first_not_of(lineSpaces, m_at);
        if (!afterWord && colon != std::string_view::npos && m_text[colon] == ':') {
            m_at = colon + 1;
            return {TokenKind::Property, name};
        }
        return {TokenKind::Word, name};
    }

    [[nodiscard]] bool wordBefore(std::size_t at) const noexcept {
        if (at == 0) {
            return false;
        }
        const auto before = m_text.find_last_not_of(lineSpaces, at - 1);
        return before != std::string_view::npos &&
               (isAsciiWordChar(m_text[before]) || isOutsideAscii(m_text[before]));
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

/// What a token is to the reader: a code counts anywhere, a colour word only among colours.
enum class Role { Code, ColourWord, OtherWord, Separator };

struct Item {
    Role role;
    NotationResult read{ReadingRefusal::NoColour};
};

Item classify(const Token& token) noexcept {
    switch (token.kind) {
    case TokenKind::Hash:
        // "#header" and "#define" are words; all-hex digits are a code, right or wrong.
        return isHexText(token.text) ? Item{Role::Code, readHexDigits(token.text)}
                                     : Item{Role::OtherWord};
    case TokenKind::Function:
        return {Role::Code, token.closed ? readColourFunction(token.text, token.arguments)
                                         : NotationResult{ReadingRefusal::Unfinished}};
    case TokenKind::Word:
        if (const auto read = readColourWord(token.text)) {
            return {Role::ColourWord, *read};
        }
        return {Role::OtherWord};
    case TokenKind::Property:
        return {Role::OtherWord};
    case TokenKind::Important:
    case TokenKind::End:
        break;
    }
    return {Role::Separator};
}

ColourReading refused(ReadingRefusal reason) noexcept {
    return {.kind = ReadingKind::Refused, .reason = reason};
}

ColourReading pair(ColourValue background, ColourValue text) noexcept {
    return {.kind = ReadingKind::Pair, .background = background, .text = text};
}

ColourReading readBareColours(std::span<const Token> tokens) {
    std::vector<Item> items;
    items.reserve(tokens.size());
    std::transform(tokens.begin(), tokens.end(), std::back_inserter(items), classify);
    const bool onlyColours = std::none_of(
        items.begin(), items.end(), [](const Item& item) { return item.role == Role::OtherWord; });
    std::vector<ColourValue> colours;
    for (const Item& item : items) {
        if (item.role != Role::Code && !(item.role == Role::ColourWord && onlyColours)) {
            continue;
        }
        if (const auto* reason = std::get_if<ReadingRefusal>(&item.read)) {
            return refused(*reason);
        }
        colours.push_back(std::get<ColourValue>(item.read));
    }
    switch (colours.size()) {
    case 0:
        return refused(ReadingRefusal::NoColour);
    case 1:
        return {.kind = ReadingKind::EitherHalf, .colour = colours.front()};
    case 2:
        return onlyColours ? pair(colours[0], colours[1]) : refused(ReadingRefusal::HalfUnclear);
    default:
        return refused(ReadingRefusal::TooManyColours);
    }
}

enum class Half { Background, Text };

std::optional<Half> declaredHalf(const Token& token) noexcept {
    if (token.kind != TokenKind::Property) {
        return std::nullopt;
    }
    if (equalsLowerWord(token.text, "color")) {
        return Half::Text;
    }
    if (equalsLowerWord(token.text, "background") ||
        equalsLowerWord(token.text, "background-color")) {
        return Half::Background;
    }
    return std::nullopt;
}

/// A half's declared value: one colour, with at most "!important" beside it.
NotationResult readDeclaredValue(std::span<const Token> value) noexcept {
    const Token* colour = nullptr;
    for (const Token& token : value) {
        if (token.kind == TokenKind::Important) {
            continue;
        }
        if (colour != nullptr) {
            return ReadingRefusal::Unreadable;
        }
        colour = &token;
    }
    if (colour == nullptr) {
        return ReadingRefusal::Unfinished;
    }
    const Item item = classify(*colour);
    return item.role == Role::Code || item.role == Role::ColourWord
               ? item.read
               : NotationResult{ReadingRefusal::Unreadable};
}

bool endsValue(const Token& token) noexcept {
    return token.kind == TokenKind::End || token.kind == TokenKind::Property;
}

// Called only when some declaration names a half, so at least one half is set or a refusal
// returned before the end.
ColourReading readDeclarations(std::span<const Token> tokens) {
    std::optional<ColourValue> background;
    std::optional<ColourValue> text;
    for (std::size_t at = 0; at < tokens.size();) {
        const Token& token = tokens[at++];
        if (token.kind != TokenKind::Property) {
            const Item item = classify(token);
            if (item.role == Role::Code) {
                const auto* reason = std::get_if<ReadingRefusal>(&item.read);
                return refused(reason != nullptr ? *reason : ReadingRefusal::HalfUnclear);
            }
            continue;
        }
        const auto valueStart = at;
        while (at < tokens.size() && !endsValue(tokens[at])) {
            ++at;
        }
        const auto half = declaredHalf(token);
        if (!half) {
            continue;
        }
        const auto read = readDeclaredValue(tokens.subspan(valueStart, at - valueStart));
        if (const auto* reason = std::get_if<ReadingRefusal>(&read)) {
            return refused(*reason);
        }
        const ColourValue colour = std::get<ColourValue>(read);
        auto& declared = *half == Half::Background ? background : text;
        if (declared && *declared != colour) {
            return refused(ReadingRefusal::HalfGivenTwice);
        }
        declared = colour;
    }
    if (background && text) {
        return pair(*background, *text);
    }
    if (background) {
        return {.kind = ReadingKind::BackgroundOnly, .background = *background};
    }
    return {.kind = ReadingKind::TextOnly, .text = text.value()};
}

} // namespace

ColourReading readColours(std::string_view text) {
    const auto tokens = Scanner{text}.tokens();
    const bool declaresAHalf = std::any_of(tokens.begin(), tokens.end(), [](const Token& token) {
        return declaredHalf(token).has_value();
    });
    return declaresAHalf ? readDeclarations(tokens) : readBareColours(tokens);
}

} // namespace sorvane
