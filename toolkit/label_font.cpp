#include "label_font.h"

#include "control_table.h"
#include "qt_values.h"

#include <QStringList>

namespace sorvane {

void registerLabelFontSubstitutes() {
    // Proportional Japanese sans fonts first, as the labels' own font is proportional; the
    // fixed-width and fallback ones only keep the text legible where none of those exists.
    QFont::insertSubstitutions(toQString(labelFontFamily),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL PGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Droid Sans Fallback")});
}

QFont labelFont(double pointSize) {
    QFont font(toQString(labelFontFamily));
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace sorvane
