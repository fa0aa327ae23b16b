// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace sorvane {

/// A screen reader says the text once, whichever control of the window has the focus; nothing
/// on the screen changes.
void announceToScreenReader(QWidget& window, const QString& text);

} // namespace sorvane
