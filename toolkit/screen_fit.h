// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the window goes when the system's placement leaves part of its frame off the screen's
// free area (outside the screen, or under a panel): moved, never resized, so that as much of
// it lies on that area as can, its top-left corner first, since the title bar and the menu are
// there.

#include <QPoint>
#include <QRect>

class QWidget;

namespace sorvane {

/// The top-left corner for frame within available: unchanged where it lies inside; otherwise
/// moved in as far as it fits along each side, and where it is longer than available along a
/// side, to that side's start.
[[nodiscard]] QPoint fittedTopLeft(const QRect& frame, const QRect& available) noexcept;

/// Once window first shows on a screen, moves it as fittedTopLeft says within the screen's
/// available area.
void keepOnScreenWhenShown(QWidget& window);

} // namespace sorvane
