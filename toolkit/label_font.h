#pragma once

// The labels ask for their font by its Japanese name, which Linux desktops rarely have. Qt is
// told which installed Japanese fonts stand in for it, best first.

#include <QFont>

namespace sorvane {

/// Once per program, before the first label is shown.
void registerLabelFontSubstitutes();

/// The labels' font at the size the control table gives, normal weight.
[[nodiscard]] QFont labelFont(double pointSize);

} // namespace sorvane
