// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/check_run.h"

#include "app/refusal_text.h"
#include "app/shell_quoting.h"
#include "model/colour_reading.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <string>
#include <variant>

namespace sorvane {
namespace {

void write(const CheckRequest& request, const PairCheck& check, LocaleEncoding& encoding,
           std::ostream& out) {
    // JSON is ASCII, and UTF-8 by its own rules; the report is words for the terminal.
    if (request.format == ReportFormat::Json || encoding.passesUnchanged()) {
        out << check.report;
    } else {
        out << encoding.fromUtf8(check.report);
    }
}

bool isPassedOver(std::string_view line) noexcept {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return true;
    }
    if (line[start] != '#') {
        return false;
    }
    const std::size_t next = start + 1;
    return next == line.size() || std::isxdigit(static_cast<unsigned char>(line[next])) == 0;
}

// The pair a line gives, or why it gives none, in words.
std::variant<ColourPair, std::string> pairOf(std::string_view line, LocaleEncoding& encoding) {
    const ColourReading reading =
        encoding.passesUnchanged() ? readColours(line) : readColours(encoding.toUtf8(line));
    if (reading.kind == ReadingKind::Pair) {
        return ColourPair{.background = reading.background, .text = reading.text};
    }
    // Quoted only for a message: it is a tenth of a check's time.
    const std::string quoted = shellQuoted(line);
    switch (reading.kind) {
    case ReadingKind::Pair:
        break;
    case ReadingKind::EitherHalf:
        return quoted + " gives one colour; a line gives the background, then the text";
    case ReadingKind::BackgroundOnly:
        return quoted + " gives the background alone";
    case ReadingKind::TextOnly:
        return quoted + " gives the text colour alone";
    case ReadingKind::Refused:
        break;
    }
    return refusalText(reading.reason, reading.function, quoted);
}

// Reports go out in runs while lines are waiting, and all of them before the program waits for
// more, so that a script that writes a pair and then reads its report gets it.
bool nextLine(std::istream& in, std::string& line, std::ostream& out) {
    if (in.rdbuf()->in_avail() <= 0) {
        out.flush();
    }
    return static_cast<bool>(std::getline(in, line));
}

} // namespace

int checkGivenPair(const CheckRequest& request, const ColourPair& pair, LocaleEncoding& encoding,
                   std::ostream& out) {
    const PairCheck check = checkPair(request, pair, std::nullopt);
    write(request, check, encoding, out);
    return check.passed ? passedStatus : failedStatus;
}

int checkLines(const CheckRequest& request, std::istream& in, LocaleEncoding& encoding,
               std::ostream& out, std::ostream& messages) {
    bool anyFailed = false;
    bool anyUnreadable = false;
    bool anyReported = false;
    long number = 0;
    std::string line;
    while (nextLine(in, line, out)) {
        ++number;
        // A file written on Windows ends its lines with CR LF.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (isPassedOver(line)) {
            continue;
        }
        const auto pair = pairOf(line, encoding);
        if (const auto* why = std::get_if<std::string>(&pair)) {
            messages << "sorvane: line " << number << ": " << *why << '\n';
            anyUnreadable = true;
            continue;
        }
        const PairCheck check = checkPair(request, std::get<ColourPair>(pair), number);
        if (anyReported && request.format == ReportFormat::Text) {
            out << '\n';
        }
        write(request, check, encoding, out);
        anyReported = true;
        anyFailed = anyFailed || !check.passed;
    }
    if (anyUnreadable) {
        return mistakeStatus;
    }
    return anyFailed ? failedStatus : passedStatus;
}

} // namespace sorvane
