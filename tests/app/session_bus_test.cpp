// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the session bus answers: a bus that takes connections but never answers is told from
// one that answers or is not there at all, within the time-out.

#include "app/session_bus.h"
#include "tests/row_name.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace sorvane::test {
namespace {

using namespace std::chrono_literals;

struct SocketCase {
    const char* name;
    const char* address;
    std::string socket;
};

class UnixSocketOf : public testing::TestWithParam<SocketCase> {};

TEST_P(UnixSocketOf, FindsTheFirstUnixSocket) {
    EXPECT_EQ(unixSocketOf(GetParam().address), GetParam().socket);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UnixSocketOf,
    testing::Values(SocketCase{"path", "unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
                    SocketCase{"abstract_with_guid", "unix:abstract=/tmp/dbus-x,guid=0123",
                               std::string{"\0/tmp/dbus-x", 12}},
                    SocketCase{"guid_first", "unix:guid=0123,path=/b", "/b"},
                    SocketCase{"after_tcp", "tcp:host=localhost,port=1;unix:path=/b", "/b"},
                    SocketCase{"escaped", "unix:path=/a%20b%2c", "/a b,"},
                    SocketCase{"tcp_only", "tcp:host=localhost,port=1", ""},
                    SocketCase{"empty", "", ""}),
    RowName{});

// A bus socket of the test's own, listening; it answers only when the test says so.
class BusSocket {
public:
    BusSocket()
        : m_path(std::filesystem::temp_directory_path() /
                 ("sorvane-bus-test-" + std::to_string(::getpid())))
        , m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(static_cast<char*>(address.sun_path), m_path.c_str(),
                     sizeof address.sun_path - 1);
        std::filesystem::remove(m_path);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast.
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_fd, 4), 0);
    }
    ~BusSocket() {
        ::close(m_fd);
        std::filesystem::remove(m_path);
    }
    BusSocket(const BusSocket&) = delete;
    BusSocket& operator=(const BusSocket&) = delete;
    BusSocket(BusSocket&&) = delete;
    BusSocket& operator=(BusSocket&&) = delete;

    [[nodiscard]] std::string address() const { return "unix:path=" + m_path.string(); }

    // Takes one client and answers its first line as a bus daemon does.
    void answerOnce() const {
        const int client = ::accept(m_fd, nullptr, nullptr);
        std::array<char, 64> request{};
        [[maybe_unused]] const auto read = ::read(client, request.data(), request.size());
        const std::string_view reply = "REJECTED EXTERNAL\r\n";
        [[maybe_unused]] const auto written = ::write(client, reply.data(), reply.size());
        ::close(client);
    }

private:
    std::filesystem::path m_path;
    int m_fd;
};

TEST(AskBus, ABusThatAnswersAnswers) {
    const BusSocket bus;
    std::thread daemon([&bus] { bus.answerOnce(); });
    EXPECT_EQ(askBus(bus.address(), 10s), BusAnswer::Answers);
    daemon.join();
}

// As a stopped daemon: the connection is queued, and nothing is ever read or answered.
TEST(AskBus, ABusThatTakesTheConnectionButNeverAnswersIsSilent) {
    const BusSocket bus;
    EXPECT_EQ(askBus(bus.address(), 100ms), BusAnswer::Silent);
}

// Qt finds no bus there either, at once; nothing to avoid.
TEST(AskBus, ASocketNobodyListensOnAnswersByRefusing) {
    EXPECT_EQ(askBus("unix:path=/nonexistent/sorvane-test/bus", 10s), BusAnswer::Answers);
}

TEST(AskBus, OtherTransportsAreNotAsked) {
    EXPECT_EQ(askBus("tcp:host=localhost,port=1", 10s), BusAnswer::NotAsked);
}

} // namespace
} // namespace sorvane::test
