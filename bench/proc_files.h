// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The few /proc facts the probe reads about a process.

#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace bench {

struct ProcStat {
    char state = '?';
    pid_t parent = 0;
    // Clock ticks: user and system time of the process, then of its reaped children.
    std::uint64_t ownTicks = 0;
    std::uint64_t reapedChildrenTicks = 0;
};

[[nodiscard]] std::optional<ProcStat> readProcStat(pid_t pid);
// VmHWM: the most the process has had resident at once.
[[nodiscard]] std::optional<std::uint64_t> readPeakResidentKib(pid_t pid);
// Private_Dirty: the pages the process has written and no other process maps, what it costs the
// machine on its own, unlike RSS, which counts the shared libraries every program maps too.
[[nodiscard]] std::optional<std::uint64_t> readPrivateDirtyKib(pid_t pid);

} // namespace bench
