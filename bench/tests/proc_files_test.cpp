// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "proc_files.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {
namespace {

constexpr std::uint64_t writtenKib = 32 * 1024UL;

TEST(ProcFiles, MemoryTheProcessWritesCountsAsPeakResidentAndPrivateDirty) {
    const auto peakBefore = readPeakResidentKib(getpid());
    const auto dirtyBefore = readPrivateDirtyKib(getpid());
    ASSERT_TRUE(peakBefore && dirtyBefore);

    // Written through volatile, or the compiler leaves out a buffer that nothing reads.
    std::vector<char> buffer(writtenKib * 1024);
    const std::span<volatile char> written{buffer.data(), buffer.size()};
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < written.size(); at += pageSize) {
        written[at] = 1;
    }

    const auto peakAfter = readPeakResidentKib(getpid());
    const auto dirtyAfter = readPrivateDirtyKib(getpid());
    ASSERT_TRUE(peakAfter && dirtyAfter);
    EXPECT_GE(*peakAfter, *peakBefore + writtenKib);
    EXPECT_GE(*dirtyAfter, *dirtyBefore + writtenKib);
}

// The probe lists the tree, then reads each process: one may end in between, and the reading
// must then give nothing rather than fail or make a figure up.
struct EndedCase {
    std::string name;
    bool reaped;
};

class EndedProcess : public testing::TestWithParam<EndedCase> {};

TEST_P(EndedProcess, ReportsNoMemory) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(0);
    }
    siginfo_t ended{};
    // WNOWAIT leaves the child a zombie until it is reaped below.
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);
    if (GetParam().reaped) {
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
    }

    EXPECT_EQ(readPeakResidentKib(child), std::nullopt);
    EXPECT_EQ(readPrivateDirtyKib(child), std::nullopt);

    if (!GetParam().reaped) {
        waitpid(child, nullptr, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ProcFiles, EndedProcess,
                         testing::Values(EndedCase{"zombie", false}, EndedCase{"reaped", true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace bench
