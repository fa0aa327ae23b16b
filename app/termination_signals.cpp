// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/termination_signals.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace sorvane {
namespace {

constexpr std::array handledSignals{SIGTERM, SIGHUP, SIGINT};

// The one thing a signal handler may safely do here: write a byte that the event loop reads.
// A signal handler can reach no object, so the pipe is the program's one global.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above.
std::array<int, 2> wakePipe{-1, -1};

extern "C" void wakeEventLoop(int /*signal*/) {
    const char byte = 1;
    // Nothing to do if the pipe is full: a wake-up is already waiting.
    [[maybe_unused]] const auto written = ::write(wakePipe[1], &byte, 1);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

[[nodiscard]] bool isIgnored(int signal) noexcept {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

TerminationSignals::TerminationSignals(QWidget& window)
    : QObject(nullptr) {
    if (::pipe2(wakePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("no pipe for the termination signals");
    }
    m_notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, &window, [this, &window] {
        m_notifier->setEnabled(false);
        window.close();
    });
    for (const int signal : handledSignals) {
        if (!isIgnored(signal)) {
            handle(signal, wakeEventLoop);
        }
    }
}

TerminationSignals::~TerminationSignals() {
    // Not back to the default action: the clipboard is handed over after the event loop has
    // ended, and a signal's default action would end the process before it is.
    for (const int signal : handledSignals) {
        handle(signal, SIG_IGN);
    }
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe = {-1, -1};
}

} // namespace sorvane
