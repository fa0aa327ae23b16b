// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/transfer/colour_offer.h"

#include "toolkit/qt_values.h"

#include <QColor>

namespace sorvane {
namespace {

constexpr int opaque = 255;

} // namespace

ColourReading readOffer(const QMimeData* offer) {
    if (offer == nullptr) {
        return readColours({});
    }
    if (offer->hasColor()) {
        if (const auto colour = offer->colorData().value<QColor>(); colour.isValid()) {
            return {.kind = ReadingKind::EitherHalf,
                    .colour = toColourValue(colour),
                    .alpha = colour.alpha() < opaque ? colour.alphaF() : 1.0};
        }
    }
    // A text too long to read is refused before it is copied once more.
    const QString text = offer->text();
    if (static_cast<std::size_t>(text.size()) > longestReadText) {
        return {.kind = ReadingKind::Refused, .reason = ReadingRefusal::TooLong};
    }
    return readColours(toUtf8(text));
}

} // namespace sorvane
