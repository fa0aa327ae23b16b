// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt uses the desktop's session bus at start: its accessibility bridge asks there, as the first
// label is written, where the accessibility bus is. A session bus that accepts connections but
// does not answer (a stopped or hung bus daemon) holds that question, and so the window, for
// ever. The program asks the bus first, with a time-out, and where it does not answer Qt does
// without it: the window starts without a screen reader, as it would without a bus.

#include <chrono>
#include <string>
#include <string_view>

namespace sorvane {

enum class BusAnswer { Answers, Silent, NotAsked };

/// Whether the bus at address (a D-Bus address such as "unix:path=/run/user/1000/bus") answers
/// a connecting client within timeout. Only Unix socket addresses are asked; a socket nobody
/// listens on answers at once, by refusing, and counts as answering.
[[nodiscard]] BusAnswer askBus(std::string_view address, std::chrono::milliseconds timeout);

/// The socket path of the first Unix socket address in a D-Bus address list, with a leading
/// NUL for an abstract one; empty where there is none.
[[nodiscard]] std::string unixSocketOf(std::string_view address);

/// Where the session bus named in the environment does not answer, says so on stderr and points
/// Qt at no bus.
void avoidSilentSessionBus();

} // namespace sorvane
