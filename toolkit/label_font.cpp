#include "label_font.h"

#include "control_table.h"
#include "qt_values.h"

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

// The labels still ask for their own font first. Naming the stand-in after it spares Qt from
// looking the missing family up again at every repaint, which took a third of the instructions
// of a slider change in immediate mode.
QFont labelFont(double pointSize) {
    QStringList families{toQString(labelFontFamily)};
    if (!standIn().isEmpty() && standIn() != families.front()) {
        families.append(standIn());
    }
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace sorvane
