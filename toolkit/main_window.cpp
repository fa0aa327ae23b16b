// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/main_window.h"

#include <utility>

namespace sorvane {

MainWindow::MainWindow(WindowReactions reactions)
    : m_reactions(std::move(reactions)) {}

void MainWindow::focusOutEvent(QFocusEvent* event) {
    QMainWindow::focusOutEvent(event);
    m_reactions.lostFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_reactions.closed();
    QMainWindow::closeEvent(event);
}

} // namespace sorvane
