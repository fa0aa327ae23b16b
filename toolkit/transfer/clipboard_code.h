// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the clipboard holds for a copied code: the code as plain text, exactly as shown, and,
// when the text is a colour code, the colour itself in the type that colour pickers exchange
// (application/x-color), so that pasting into a colour well gets the colour.

#include <QMimeData>
#include <QString>
#include <memory>

namespace sorvane {

[[nodiscard]] std::unique_ptr<QMimeData> codeMimeData(const QString& code);

} // namespace sorvane
