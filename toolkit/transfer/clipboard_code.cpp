// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/transfer/clipboard_code.h"

#include <QColor>

namespace sorvane {

std::unique_ptr<QMimeData> codeMimeData(const QString& code) {
    auto data = std::make_unique<QMimeData>();
    data->setText(code);
    if (const QColor colour(code); colour.isValid()) {
        data->setColorData(colour);
    }
    return data;
}

} // namespace sorvane
