// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/transfer/colour_offer.h"

#include "toolkit/qt_values.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

namespace sorvane {
namespace {

constexpr int opaque = 255;

ColourReading readText(const QMimeData& offer) {
    // A text too long to read is refused before it is copied once more.
    const QString text = offer.text();
    if (static_cast<std::size_t>(text.size()) > longestReadText) {
        return {.kind = ReadingKind::Refused, .reason = ReadingRefusal::TooLong};
    }
    return readColours(toUtf8(text));
}

bool withinOneStep(ColourValue one, ColourValue other) noexcept {
    const auto first = splitColour(one);
    const auto second = splitColour(other);
    return std::ranges::equal(first, second, [](int a, int b) { return std::abs(a - b) <= 1; });
}

} // namespace

ColourReading readOffer(const QMimeData* offer) {
    if (offer == nullptr) {
        return readColours({});
    }
    if (offer->hasColor()) {
        if (const auto colour = offer->colorData().value<QColor>(); colour.isValid()) {
            ColourReading offered{.kind = ReadingKind::EitherHalf,
                                  .colour = toColourValue(colour),
                                  .alpha = colour.alpha() < opaque ? colour.alphaF() : 1.0};
            // A picker whose colour falls between two steps offers beside it the code it shows
            // its user, who expects that code.
            if (offered.alpha == 1.0 && offer->hasText()) {
                ColourReading shown = readText(*offer);
                if (shown.kind == ReadingKind::EitherHalf && shown.alpha == 1.0 &&
                    withinOneStep(shown.colour, offered.colour)) {
                    return shown;
                }
            }
            return offered;
        }
    }
    return readText(*offer);
}

} // namespace sorvane
