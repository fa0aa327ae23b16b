// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/colour_offer.h"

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
            if (colour.alpha() < opaque) {
                return {.kind = ReadingKind::Refused, .reason = ReadingRefusal::Translucent};
            }
            return {.kind = ReadingKind::EitherHalf, .colour = toColourValue(colour)};
        }
    }
    return readColours(toUtf8(offer->text()));
}

} // namespace sorvane
