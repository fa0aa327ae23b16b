// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/default_button.h"

#include <QKeyEvent>

namespace sorvane {

DefaultButton::DefaultButton(QWidget& window, QPushButton& button)
    : QObject(&window)
    , m_button(&button) {
    button.setDefault(true);
    window.installEventFilter(this);
}

bool DefaultButton::eventFilter(QObject* watched, QEvent* event) {
    const auto* key =
        event->type() == QEvent::KeyPress ? dynamic_cast<const QKeyEvent*>(event) : nullptr;
    if (key == nullptr || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) {
        return QObject::eventFilter(watched, event);
    }
    if (m_button != nullptr && m_button->isEnabled()) {
        m_button->click();
    }
    return true;
}

} // namespace sorvane
