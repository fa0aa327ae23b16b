// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends the program on SIGTERM, SIGHUP or SIGINT as its close button does. A desktop that ends the
// session sends SIGTERM, and SIGHUP comes when the terminal goes; both would otherwise kill the
// process outright and skip the program's normal end, where the clipboard is handed over to the
// desktop's clipboard manager. The signal only wakes the event loop, which closes the window.
//
// A signal that the program was started with ignored (nohup, a shell's trap '' HUP) stays
// ignored. Once the window has gone, the program is ending already: a further signal, such as the
// second SIGHUP of a closing terminal, is ignored so that it cannot cut the hand-over short.

#include <QObject>
#include <QWidget>

class QSocketNotifier;

namespace sorvane {

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    /// Closes window on the first of the signals, once the event loop runs.
    explicit TerminationSignals(QWidget& window);
    /// From here on the signals are ignored.
    ~TerminationSignals() override;
    Q_DISABLE_COPY_MOVE(TerminationSignals)

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace sorvane
