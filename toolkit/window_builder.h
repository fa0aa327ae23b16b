#pragma once

// Builds the main window from the control table: the window itself, its menu and every control
// in its initial state, each named as in the table. Connects no notification, so nothing the
// building sets reaches the window's handlers.

#include <QMainWindow>

namespace sorvane {

void buildWindow(QMainWindow& window);

} // namespace sorvane
