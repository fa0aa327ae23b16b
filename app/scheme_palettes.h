// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace sorvane {

// The colours the program gives its widgets for the schemes Qt's GNOME and generic themes have no
// colours of their own for: dark before Qt 6.9, and higher contrast.

/// Fusion's colours turned dark: the same derived shades around a dark grey window, light text,
/// the same highlight.
[[nodiscard]] QPalette fusionDarkPalette();

/// Black on white, or white on black where dark: text and its background as far apart as they
/// go, bevels that stay visible, and a highlight that keeps its text legible.
[[nodiscard]] QPalette highContrastPalette(bool dark);

} // namespace sorvane
