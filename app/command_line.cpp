// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "app/locale_encoding.h"
#include "app/refusal_text.h"
#include "app/shell_quoting.h"
#include "app/version.h"
#include "model/colour_reading.h"
#include "window/colour_halves.h"

#include <QCommandLineParser>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace sorvane {
namespace {

// The most APCA Lc reaches, by magnitude.
constexpr double apcaLimit = 108.0;

struct ColourOption {
    Half half;
    QCommandLineOption option;
};

// Each argument is carried into Qt's parser one character a byte, so that a value comes back
// byte for byte, in the locale's encoding, for the reader and for its message; the options' own
// names are ASCII, which this leaves as they are.
QString carried(const char* argument) {
    return QString::fromLatin1(argument);
}

std::string bytesOf(const QString& value) {
    return value.toLatin1().toStdString();
}

CommandLine mistake(std::string what) {
    return {.request = Request::Mistake, .text = std::move(what)};
}

std::string nameOf(const QCommandLineOption& option) {
    return "--" + option.names().constLast().toStdString();
}

// One option's colour: one colour, or a declaration of its own half. Anything else says why not.
std::optional<std::string> readColour(const std::string& given, Half half, ColourValue& colour) {
    LocaleEncoding encoding;
    const ColourReading reading = readColours(encoding.toUtf8(given));
    const std::string quoted = shellQuoted(given);
    switch (reading.kind) {
    case ReadingKind::EitherHalf:
        colour = reading.colour;
        return std::nullopt;
    case ReadingKind::BackgroundOnly:
        if (half == Half::Background) {
            colour = reading.background;
            return std::nullopt;
        }
        return quoted + " declares the background colour";
    case ReadingKind::TextOnly:
        if (half == Half::Text) {
            colour = reading.text;
            return std::nullopt;
        }
        return quoted + " declares the text colour";
    case ReadingKind::Pair:
        return quoted + " is a pair of colours; give one";
    case ReadingKind::Refused:
        break;
    }
    switch (reading.reason) {
    case ReadingRefusal::TooManyColours:
    case ReadingRefusal::HalfGivenTwice:
    case ReadingRefusal::HalfUnclear:
        return quoted + " holds more than one colour";
    default:
        return refusalText(reading.reason, quoted);
    }
}

// Qt names the program in the help only once an application object exists, and the help is
// printed before there is one.
std::string helpText(const QCommandLineParser& parser) {
    const QString rest = parser.helpText().section(QLatin1Char('\n'), 1);
    return (QStringLiteral("Usage: sorvane [options]\n"
                           "       sorvane --check [check options] --background <colour> "
                           "--text <colour>\n"
                           "       sorvane --check [check options] -\n") +
            rest)
        .toStdString();
}

// The value of an option given at most once; none when it is not given.
std::optional<std::string> valueOf(const QCommandLineParser& parser,
                                   const QCommandLineOption& option, std::string& problem) {
    const QStringList given = parser.values(option);
    if (given.size() > 1) {
        problem = nameOf(option) + " is given more than once";
    }
    if (given.isEmpty()) {
        return std::nullopt;
    }
    return bytesOf(given.constFirst());
}

std::optional<ContrastLevel> levelOf(std::string_view given) {
    const QString level = QString::fromLatin1(given.data(), static_cast<qsizetype>(given.size()));
    if (level.compare(QLatin1String("AA"), Qt::CaseInsensitive) == 0) {
        return ContrastLevel::AA;
    }
    if (level.compare(QLatin1String("AAA"), Qt::CaseInsensitive) == 0) {
        return ContrastLevel::AAA;
    }
    return std::nullopt;
}

std::optional<double> apcaMinimumOf(std::string_view given) {
    double minimum = 0.0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), minimum,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != given.data() + given.size() || !(minimum >= 0.0) ||
        minimum > apcaLimit) {
        return std::nullopt;
    }
    return minimum;
}

std::optional<ReportFormat> formatOf(std::string_view given) {
    if (given == "text") {
        return ReportFormat::Text;
    }
    if (given == "json") {
        return ReportFormat::Json;
    }
    return std::nullopt;
}

// The options that shape a check, all of which need --check.
struct CheckOptions {
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("Check the pair instead of opening the window: print "
                                            "its report, and end with status 0 when it passes, "
                                            "1 when it does not, 2 for a mistake. With '-', "
                                            "check each line of standard input.")};
    QCommandLineOption level{QStringLiteral("level"),
                             QStringLiteral("With --check: the level to pass, AA (the default) "
                                            "or AAA."),
                             QStringLiteral("level")};
    QCommandLineOption large{QStringLiteral("large"),
                             QStringLiteral("With --check: judge the pair as large text.")};
    QCommandLineOption apca{QStringLiteral("apca"),
                            QStringLiteral("With --check: also require an APCA Lc of at least "
                                           "this magnitude (0 to 108)."),
                            QStringLiteral("Lc")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("With --check: text (the default, the report as "
                                             "the window copies it) or json (one object a pair)."),
                              QStringLiteral("format")};
};

// Reads what a check asks for; the problem is set where something is wrong.
CheckRequest readCheck(const QCommandLineParser& parser, const CheckOptions& options,
                       std::string& problem) {
    CheckRequest request;
    if (const auto given = valueOf(parser, options.level, problem)) {
        if (const auto level = levelOf(*given)) {
            request.level = *level;
        } else {
            problem = "--level: " + shellQuoted(*given) + " is neither AA nor AAA";
        }
    }
    request.size = parser.isSet(options.large) ? TextSize::Large : TextSize::Normal;
    if (const auto given = valueOf(parser, options.apca, problem)) {
        request.apcaMinimum = apcaMinimumOf(*given);
        if (!request.apcaMinimum.has_value()) {
            problem = "--apca: " + shellQuoted(*given) + " is not a number from 0 to 108";
        }
    }
    if (const auto given = valueOf(parser, options.format, problem)) {
        if (const auto format = formatOf(*given)) {
            request.format = *format;
        } else {
            problem = "--format: " + shellQuoted(*given) + " is neither text nor json";
        }
    }
    return request;
}

std::optional<std::string> checkOptionWithoutCheck(const QCommandLineParser& parser,
                                                   const CheckOptions& options) {
    for (const QCommandLineOption* option :
         {&options.level, &options.large, &options.apca, &options.format}) {
        if (parser.isSet(*option)) {
            return nameOf(*option) + " is taken only with --check";
        }
    }
    return std::nullopt;
}

// Qt's own message names an unknown option as given; it is shown as any other given value is.
std::string parseError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return "Unknown option " + shellQuoted(bytesOf(unknown.constFirst())) + ".";
    }
    return bytesOf(parser.errorText());
}

} // namespace

CommandLine readCommandLine(std::span<const char* const> arguments) {
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Try out a background colour and a text colour side by side.\n"
                       "A colour is #RGB, #RRGGBB, RRGGBB, rgb(), hsl() or a CSS colour name."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version and exit."));
    const std::array colourOptions{
        ColourOption{Half::Background,
                     QCommandLineOption(QStringLiteral("background"),
                                        QStringLiteral("Start with this background colour."),
                                        QStringLiteral("colour"))},
        ColourOption{Half::Text, QCommandLineOption(QStringLiteral("text"),
                                                    QStringLiteral("Start with this text colour."),
                                                    QStringLiteral("colour"))},
    };
    const CheckOptions checkOptions;
    parser.addOptions({help, version, colourOptions[0].option, colourOptions[1].option,
                       checkOptions.check, checkOptions.level, checkOptions.large,
                       checkOptions.apca, checkOptions.format});
    parser.addPositionalArgument(QStringLiteral("-"),
                                 QStringLiteral("With --check: read the pairs from standard "
                                                "input, one a line, background then text."));

    QStringList carriedArguments;
    for (const char* argument : arguments) {
        carriedArguments << carried(argument);
    }
    if (!parser.parse(carriedArguments)) {
        return mistake(parseError(parser));
    }
    if (parser.isSet(help)) {
        return {.request = Request::ShowHelp, .text = helpText(parser)};
    }
    if (parser.isSet(version)) {
        return {.request = Request::ShowVersion,
                .text =
                    "sorvane " + std::string{programVersion} + "\n" + std::string{licenceNotice}};
    }
    const bool checking = parser.isSet(checkOptions.check);
    const QStringList positional = parser.positionalArguments();
    const bool fromStandardInput = checking && positional == QStringList{QStringLiteral("-")};
    if (!positional.isEmpty() && !fromStandardInput) {
        return mistake("unexpected argument " + shellQuoted(bytesOf(positional.constFirst())));
    }

    CommandLine command{.request = checking ? Request::Check : Request::OpenWindow};
    std::string problem;
    if (checking) {
        command.check = readCheck(parser, checkOptions, problem);
        command.check.source =
            fromStandardInput ? PairSource::StandardInput : PairSource::Arguments;
    } else if (const auto misplaced = checkOptionWithoutCheck(parser, checkOptions)) {
        problem = *misplaced;
    }
    bool halvesGiven = true;
    for (const ColourOption& colourOption : colourOptions) {
        const auto given = valueOf(parser, colourOption.option, problem);
        if (!problem.empty()) {
            break;
        }
        if (!given.has_value()) {
            halvesGiven = false;
            continue;
        }
        if (fromStandardInput) {
            return mistake(nameOf(colourOption.option) +
                           " is not taken with --check -, whose pairs come from standard input");
        }
        ColourValue& colour =
            colourOption.half == Half::Background ? command.start.background : command.start.text;
        if (const auto refusal = readColour(*given, colourOption.half, colour)) {
            problem = nameOf(colourOption.option) + ": " + *refusal;
        }
    }
    if (!problem.empty()) {
        return mistake(problem);
    }
    if (checking && !fromStandardInput && !halvesGiven) {
        return mistake("--check needs both --background and --text, or '-' to read pairs from "
                       "standard input");
    }
    return command;
}

} // namespace sorvane
