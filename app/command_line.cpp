// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "app/version.h"
#include "model/colour_reading.h"
#include "model/translucency.h"
#include "window/colour_halves.h"

#include <QCommandLineParser>
#include <array>
#include <optional>

namespace sorvane {
namespace {

struct ColourOption {
    Half half;
    QCommandLineOption option;
};

CommandLine mistake(const QString& what) {
    return {.request = Request::Mistake, .text = what.toStdString()};
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString why(ReadingRefusal reason, const std::string& function, const QString& given) {
    switch (reason) {
    case ReadingRefusal::NoColour:
        return QStringLiteral("no colour in ") + quoted(given);
    case ReadingRefusal::Unfinished:
        return quoted(given) + QStringLiteral(" is unfinished");
    case ReadingRefusal::Unreadable:
        return quoted(given) + QStringLiteral(" is not a colour form Sorvane reads");
    case ReadingRefusal::TranslucentBackground:
        return quoted(given) +
               QStringLiteral(" is translucent, and nothing shows what lies behind a background");
    case ReadingRefusal::NoFixedColour:
        return quoted(given) + QStringLiteral(" has no colour of its own");
    case ReadingRefusal::FunctionNotRead:
        return quoted(given) + QStringLiteral(" needs ") + QString::fromStdString(function) +
               QStringLiteral("(), which Sorvane cannot work out");
    case ReadingRefusal::TooLong:
        return QStringLiteral("the value is too long to be a colour");
    case ReadingRefusal::TooManyColours:
    case ReadingRefusal::HalfGivenTwice:
    case ReadingRefusal::HalfUnclear:
        break;
    }
    return quoted(given) + QStringLiteral(" holds more than one colour");
}

// One option's colour: one colour, or a declaration of its own half. Anything else says why not.
// A translucent text colour keeps its alpha, to be seen over the background.
std::optional<QString> readColour(const QString& given, Half half, ColourValue& colour,
                                  double& alpha) {
    const ColourReading reading = readColours(given.toStdString());
    alpha = reading.alpha;
    if (half == Half::Background && reading.kind == ReadingKind::EitherHalf && alpha < 1.0) {
        return why(ReadingRefusal::TranslucentBackground, {}, given);
    }
    switch (reading.kind) {
    case ReadingKind::EitherHalf:
        colour = reading.colour;
        return std::nullopt;
    case ReadingKind::BackgroundOnly:
        if (half == Half::Background) {
            colour = reading.background;
            return std::nullopt;
        }
        return quoted(given) + QStringLiteral(" declares the background colour");
    case ReadingKind::TextOnly:
        if (half == Half::Text) {
            colour = reading.text;
            return std::nullopt;
        }
        return quoted(given) + QStringLiteral(" declares the text colour");
    case ReadingKind::Pair:
        return quoted(given) + QStringLiteral(" is a pair of colours; give one");
    case ReadingKind::Refused:
        break;
    }
    return why(reading.reason, reading.function, given);
}

// Qt names the program in the help only once an application object exists, and the help is
// printed before there is one.
std::string helpText(const QCommandLineParser& parser) {
    const QString rest = parser.helpText().section(QLatin1Char('\n'), 1);
    return (QStringLiteral("Usage: sorvane [options]\n") + rest).toStdString();
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Try out a background colour and a text colour side by side.\n"
                       "A colour is #RGB, #RRGGBB, #RRGGBBAA, RRGGBB, rgb(), hsl(), hwb(), lab(),\n"
                       "lch(), oklab(), oklch(), color(), color-mix(), var(--name, colour) or a\n"
                       "CSS colour name, as a browser on an sRGB screen shows it; a translucent\n"
                       "text colour is seen over the background."));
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
    parser.addOptions({help, version, colourOptions[0].option, colourOptions[1].option});

    if (!parser.parse(arguments)) {
        return mistake(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(QStringLiteral("unexpected argument ") +
                       quoted(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        return {.request = Request::ShowHelp, .text = helpText(parser)};
    }
    if (parser.isSet(version)) {
        return {.request = Request::ShowVersion,
                .text =
                    "sorvane " + std::string{programVersion} + "\n" + std::string{licenceNotice}};
    }
    CommandLine command;
    double textAlpha = 1.0;
    for (const ColourOption& colourOption : colourOptions) {
        const QStringList given = parser.values(colourOption.option);
        const QString name = QStringLiteral("--") + colourOption.option.names().constFirst();
        if (given.size() > 1) {
            return mistake(name + QStringLiteral(" is given more than once"));
        }
        if (given.isEmpty()) {
            continue;
        }
        ColourValue& colour =
            colourOption.half == Half::Background ? command.start.background : command.start.text;
        double alpha = 1.0;
        if (const auto problem = readColour(given.constFirst(), colourOption.half, colour, alpha)) {
            return mistake(name + QStringLiteral(": ") + *problem);
        }
        textAlpha = colourOption.half == Half::Text ? alpha : textAlpha;
    }
    command.start.text = seenOver(command.start.text, textAlpha, command.start.background);
    return command;
}

} // namespace sorvane
