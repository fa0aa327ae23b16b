// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_bus.h"

#include <QByteArray>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sorvane {
namespace {

constexpr std::chrono::milliseconds sessionBusTimeout{1000};

// D-Bus addresses escape bytes as %XX, as URLs do.
[[nodiscard]] std::string unescaped(std::string_view value) {
    return QByteArray::fromPercentEncoding(
               QByteArray(value.data(), static_cast<qsizetype>(value.size())))
        .toStdString();
}

class Socket final {
public:
    Socket() noexcept
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&&) = delete;
    Socket& operator=(Socket&&) = delete;

    [[nodiscard]] int fd() const noexcept { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::string unixSocketOf(std::string_view address) {
    while (!address.empty()) {
        const std::size_t end = address.find(';');
        std::string_view entry = address.substr(0, end);
        address = end == std::string_view::npos ? std::string_view{} : address.substr(end + 1);
        constexpr std::string_view unixPrefix = "unix:";
        if (!entry.starts_with(unixPrefix)) {
            continue;
        }
        entry.remove_prefix(unixPrefix.size());
        while (!entry.empty()) {
            const std::size_t comma = entry.find(',');
            const std::string_view pair = entry.substr(0, comma);
            entry = comma == std::string_view::npos ? std::string_view{} : entry.substr(comma + 1);
            if (pair.starts_with("path=")) {
                return unescaped(pair.substr(5));
            }
            if (pair.starts_with("abstract=")) {
                return '\0' + unescaped(pair.substr(9));
            }
        }
    }
    return {};
}

BusAnswer askBus(std::string_view address, std::chrono::milliseconds timeout) {
    const std::string path = unixSocketOf(address);
    sockaddr_un socketAddress{};
    if (path.empty() || path.size() >= sizeof socketAddress.sun_path) {
        return BusAnswer::NotAsked;
    }
    const Socket bus;
    if (bus.fd() < 0) {
        return BusAnswer::NotAsked;
    }
    socketAddress.sun_family = AF_UNIX;
    std::memcpy(static_cast<void*>(socketAddress.sun_path), path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                               (path.front() == '\0' ? 0 : 1));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast.
    if (::connect(bus.fd(), reinterpret_cast<const sockaddr*>(&socketAddress), length) != 0) {
        // A bus whose queue of new connections is full takes no more: it is not answering.
        return errno == EAGAIN ? BusAnswer::Silent : BusAnswer::Answers;
    }
    // The start of a client's authentication: a NUL byte, then a command the bus answers with
    // the mechanisms it accepts.
    constexpr std::string_view greeting{"\0AUTH\r\n", 7};
    if (::send(bus.fd(), greeting.data(), greeting.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(greeting.size())) {
        return BusAnswer::Answers;
    }
    pollfd reply{.fd = bus.fd(), .events = POLLIN, .revents = 0};
    const int ready = ::poll(&reply, 1, static_cast<int>(timeout.count()));
    return ready == 0 ? BusAnswer::Silent : BusAnswer::Answers;
}

void avoidSilentSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || askBus(address, sessionBusTimeout) != BusAnswer::Silent) {
        return;
    }
    std::cerr << "sorvane: the session bus does not answer; starting without it, so screen "
                 "readers cannot reach the window\n";
    // No transport of that name exists: every connection Qt tries fails at once.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace sorvane
