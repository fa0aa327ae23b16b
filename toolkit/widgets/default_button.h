// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's default button. Qt keeps default buttons for dialogs, so a main window gets
// its own: Enter or Return that no control takes clicks the button while it is enabled. A
// focused push button takes Enter itself (auto-default) and clicks itself instead; sliders and
// check boxes leave the key, and it reaches the window.

#include <QObject>
#include <QPointer>
#include <QPushButton>

namespace sorvane {

class DefaultButton final : public QObject {
    Q_OBJECT

public:
    /// Owned by window; marks button as the default one.
    DefaultButton(QWidget& window, QPushButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QPushButton> m_button;
};

} // namespace sorvane
