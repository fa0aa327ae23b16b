// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/label_font.h"

#include "toolkit/qt_values.h"
#include "window/control_table.h"

#include <QFontInfo>
#include <QStringList>

namespace sorvane {
namespace {

// The installed font that stands in for the labels' own, once the substitutes are known.
QString& standIn() {
    static QString family;
    return family;
}

} // namespace

void registerLabelFontSubstitutes() {
    // Proportional Japanese sans fonts first, as the labels' own font is proportional; the
    // fixed-width and fallback ones only keep the text legible where none of those exists.
    QFont::insertSubstitutions(toQString(labelFontFamily),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL PGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Droid Sans Fallback")});
    standIn() = QFontInfo(QFont(toQString(labelFontFamily))).family();
}

// The family Qt finds for the labels' own font: that font where it is installed, otherwise its
// best stand-in. Naming the missing family in every label's font made Qt go through the
// substitutes again for each font it loaded: a tenth of the instructions of the start and a
// third of those of a slider change in immediate mode.
QFont labelFont(double pointSize) {
    QFont font(standIn().isEmpty() ? toQString(labelFontFamily) : standIn());
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace sorvane
