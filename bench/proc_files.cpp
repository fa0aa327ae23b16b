// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "proc_files.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace bench {
namespace {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file{path};
    if (!file) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
}

// A "Name:   123 kB" line of a /proc file. Kernel threads and processes that have ended, zombies
// among them, have no memory left to report, and their files lack the line or cannot be read.
std::optional<std::uint64_t> readKibField(const std::string& path, std::string_view name) {
    std::ifstream file{path};
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with(name)) {
            std::istringstream value{line.substr(name.size())};
            std::uint64_t kib = 0;
            if (value >> kib) {
                return kib;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ProcStat> readProcStat(pid_t pid) {
    const auto text = readFile("/proc/" + std::to_string(pid) + "/stat");
    if (!text) {
        return std::nullopt;
    }
    // The command name is in parentheses and may hold spaces and parentheses itself, so the
    // fields are counted from the last closing one: state is field 3, utime 14, cstime 17.
    const auto nameEnd = text->rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields{text->substr(nameEnd + 1)};
    ProcStat stat;
    std::int64_t skipped = 0; // tpgid is -1 without a terminal
    std::uint64_t userTicks = 0;
    std::uint64_t systemTicks = 0;
    std::uint64_t childUserTicks = 0;
    std::uint64_t childSystemTicks = 0;
    fields >> stat.state >> stat.parent;
    for (int field = 5; field < 14; ++field) {
        fields >> skipped;
    }
    fields >> userTicks >> systemTicks >> childUserTicks >> childSystemTicks;
    if (!fields) {
        return std::nullopt;
    }
    stat.ownTicks = userTicks + systemTicks;
    stat.reapedChildrenTicks = childUserTicks + childSystemTicks;
    return stat;
}

std::optional<std::uint64_t> readPeakResidentKib(pid_t pid) {
    return readKibField("/proc/" + std::to_string(pid) + "/status", "VmHWM:");
}

std::optional<std::uint64_t> readPrivateDirtyKib(pid_t pid) {
    return readKibField("/proc/" + std::to_string(pid) + "/smaps_rollup", "Private_Dirty:");
}

} // namespace bench
