// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program under measurement and every process it starts. The probe makes itself the
// subreaper of its children, so even a daemon that double-forks away from the program stays in
// the tree: the program's memory and CPU time are those of the whole tree, and nothing outlives
// the measurement.

#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace bench {

struct Usage {
    std::uint64_t peakResidentKib = 0; // VmHWM, summed over the tree
    std::uint64_t privateDirtyKib = 0; // Private_Dirty, summed over the tree
    double cpuMilliseconds = 0.0;      // user and system time, the tree's reaped children too
};

class ProcessTree final {
public:
    // Starts `command` (a program looked up in PATH and its arguments) with its standard output
    // and error appended to `outputPath`. Throws std::runtime_error when it cannot be started.
    ProcessTree(std::span<const std::string> command, const std::string& outputPath);
    ~ProcessTree();

    ProcessTree(const ProcessTree&) = delete;
    ProcessTree& operator=(const ProcessTree&) = delete;
    ProcessTree(ProcessTree&&) = delete;
    ProcessTree& operator=(ProcessTree&&) = delete;

    [[nodiscard]] bool contains(pid_t pid) const;
    [[nodiscard]] bool programRunning() const;

    // Stops every process of the tree where it stands, then reads what the tree has used.
    [[nodiscard]] Usage freeze() const;

private:
    void killAll() const noexcept;

    pid_t m_adopter = getpid(); // the probe: every process of the tree descends from it
    pid_t m_program = -1;
};

} // namespace bench
