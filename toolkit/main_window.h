// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The top-level window. It reports what happens to the window itself: losing the focus, which
// the window holds only while none of its controls does, and being closed.

#include <QMainWindow>
#include <functional>

namespace sorvane {

struct WindowReactions {
    std::function<void()> lostFocus;
    std::function<void()> closed;
};

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(WindowReactions reactions);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowReactions m_reactions;
};

} // namespace sorvane
