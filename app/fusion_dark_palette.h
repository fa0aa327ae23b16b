// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace sorvane {

/// Fusion's colours turned dark: the same derived shades around a dark grey window, light text,
/// the same highlight. Qt's GNOME and generic themes have no dark colours of their own before Qt
/// 6.9, whatever scheme is asked of them.
[[nodiscard]] QPalette fusionDarkPalette();

} // namespace sorvane
