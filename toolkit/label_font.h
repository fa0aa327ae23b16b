// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The labels ask for their font by its Japanese name, which Linux desktops rarely have. Qt is
// told which installed Japanese fonts stand in for it, best first, and asked once which one it
// takes; the labels then use that one.

#include <QFont>

namespace sorvane {

/// Once per program, before the first label is shown.
void registerLabelFontSubstitutes();

/// The labels' font at the size the control table gives, normal weight: the labels' own
/// family, or the stand-in Qt took for it when the substitutes were registered.
[[nodiscard]] QFont labelFont(double pointSize);

} // namespace sorvane
