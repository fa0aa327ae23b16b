// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt_values.h"

namespace sorvane {

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toUtf8(const QString& text) {
    return text.toStdString();
}

QColor toQColor(ColourValue colour) noexcept {
    constexpr ColourValue byte = 0xFF;
    return {static_cast<int>(colour & byte), static_cast<int>((colour >> 8U) & byte),
            static_cast<int>((colour >> 16U) & byte)};
}

ColourValue toColourValue(const QColor& colour) noexcept {
    const QColor rgb = colour.toRgb();
    return joinColour(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                      static_cast<std::uint8_t>(rgb.blue()));
}

QRect toPixels(const TwipsBox& box) noexcept {
    return {box.left / twipsPerPixel, box.top / twipsPerPixel, box.width / twipsPerPixel,
            box.height / twipsPerPixel};
}

} // namespace sorvane
