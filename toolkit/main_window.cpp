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
