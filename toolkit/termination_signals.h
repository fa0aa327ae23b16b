// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends the program on SIGTERM, SIGHUP or SIGINT as its close button does. A desktop that ends the
// session sends SIGTERM, and SIGHUP comes when the terminal goes; both would otherwise kill the
// process outright and skip Qt's normal shutdown, where the clipboard is handed over to the
// desktop's clipboard manager. The signal only wakes the event loop, which closes the window.

#include <QObject>
#include <QWidget>

class QSocketNotifier;

namespace sorvane {

class TerminationSignals final : public QObject {
public:
    /// Closes window on the first of the signals, once the event loop runs.
    explicit TerminationSignals(QWidget& window);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    TerminationSignals(TerminationSignals&&) = delete;
    TerminationSignals& operator=(TerminationSignals&&) = delete;

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace sorvane
