// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_tree.h"

#include "proc_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {
namespace {

using namespace std::chrono_literals;

// How deep a process may sit below the probe; far more than any program here goes.
constexpr int deepestDescendant = 64;
// Rounds of stop-then-look: a process may fork while its siblings are being stopped.
constexpr int freezeRounds = 8;
constexpr auto killPatience = 5s;

double millisecondsPerTick() {
    return 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool isNumber(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(c) != 0; });
}

// The process's own CPU clock counts every thread it ever had, in nanoseconds; /proc/PID/stat
// rounds to clock ticks (10 ms), too coarse for programs that start in 5 ms.
double cpuMilliseconds(pid_t pid, const ProcStat& stat) {
    clockid_t clock{};
    timespec spent{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &spent) == 0) {
        return static_cast<double>(spent.tv_sec) * 1000.0 +
               static_cast<double>(spent.tv_nsec) / 1e6;
    }
    return static_cast<double>(stat.ownTicks) * millisecondsPerTick();
}

// Every process below `ancestor`: orphans come to the probe, so its descendants are the tree.
std::vector<pid_t> descendantsOf(pid_t ancestor) {
    std::vector<std::pair<pid_t, pid_t>> parents;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator{"/proc", ignored}) {
        const std::string name = entry.path().filename().string();
        if (!isNumber(name)) {
            continue;
        }
        const pid_t pid = std::stoi(name);
        if (const auto stat = readProcStat(pid)) {
            parents.emplace_back(pid, stat->parent);
        }
    }
    std::vector<pid_t> tree{ancestor};
    for (std::size_t next = 0; next < tree.size(); ++next) {
        for (const auto& [pid, parent] : parents) {
            if (parent == tree[next]) {
                tree.push_back(pid);
            }
        }
    }
    tree.erase(tree.begin());
    return tree;
}

void reapFinished() noexcept {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

} // namespace

ProcessTree::ProcessTree(std::span<const std::string> command, const std::string& outputPath) {
    if (command.empty()) {
        throw std::runtime_error{"no program to start"};
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): prctl is the kernel's interface.
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        throw std::runtime_error{std::string{"cannot adopt orphans: "} + std::strerror(errno)};
    }
    std::vector<std::string> words{command.begin(), command.end()};
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int failure =
        posix_spawnp(&m_program, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        throw std::runtime_error{"cannot start " + words.front() + ": " + std::strerror(failure)};
    }
}

ProcessTree::~ProcessTree() {
    killAll();
}

bool ProcessTree::contains(pid_t pid) const {
    if (pid == m_program) {
        return true;
    }
    for (int depth = 0; depth < deepestDescendant && pid > 1; ++depth) {
        const auto stat = readProcStat(pid);
        if (!stat) {
            return false;
        }
        if (stat->parent == m_adopter) {
            return true;
        }
        pid = stat->parent;
    }
    return false;
}

bool ProcessTree::programRunning() const {
    const auto stat = readProcStat(m_program);
    return stat && stat->state != 'Z' && stat->state != 'X';
}

Usage ProcessTree::freeze() const {
    std::vector<pid_t> stopped;
    for (int round = 0; round < freezeRounds; ++round) {
        bool found = false;
        for (const pid_t pid : descendantsOf(m_adopter)) {
            if (std::find(stopped.begin(), stopped.end(), pid) == stopped.end()) {
                kill(pid, SIGSTOP);
                stopped.push_back(pid);
                found = true;
            }
        }
        if (!found) {
            break;
        }
    }
    // SIGSTOP lands when the process next runs in the kernel; until then it may still spend CPU.
    for (const pid_t pid : stopped) {
        for (int wait = 0; wait < 1000; ++wait) {
            const auto stat = readProcStat(pid);
            if (!stat || std::strchr("TtZX", stat->state) != nullptr) {
                break;
            }
            std::this_thread::sleep_for(100us);
        }
    }

    Usage usage;
    for (const pid_t pid : stopped) {
        const auto stat = readProcStat(pid);
        if (!stat) {
            continue;
        }
        usage.peakResidentKib += readPeakResidentKib(pid).value_or(0);
        usage.privateDirtyKib += readPrivateDirtyKib(pid).value_or(0);
        usage.cpuMilliseconds +=
            cpuMilliseconds(pid, *stat) +
            static_cast<double>(stat->reapedChildrenTicks) * millisecondsPerTick();
    }
    return usage;
}

void ProcessTree::killAll() const noexcept {
    const auto giveUp = std::chrono::steady_clock::now() + killPatience;
    try {
        while (std::chrono::steady_clock::now() < giveUp) {
            const std::vector<pid_t> left = descendantsOf(m_adopter);
            if (left.empty()) {
                return;
            }
            for (const pid_t pid : left) {
                kill(pid, SIGKILL);
            }
            reapFinished();
            std::this_thread::sleep_for(1ms);
            reapFinished();
        }
    } catch (...) {
        // Nothing more can be done from a destructor; the caller's server teardown ends the rest.
    }
}

} // namespace bench
