// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-memory port keeps the same promises as the Qt binding (tests/toolkit/window_port_test
// plays the same table there).

#include "tests/row_name.h"
#include "tests/window/fake_window_port.h"
#include "tests/window/port_contract.h"

#include <gtest/gtest.h>

namespace sorvane::test {
namespace {

class FakePortContract : public ::testing::TestWithParam<PortContractCase> {};

TEST_P(FakePortContract, KeepsThePromise) {
    FakeWindowPort port;
    EXPECT_EQ(play(port, GetParam()), expected(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Contract, FakePortContract, ::testing::ValuesIn(portContract()),
                         RowName{});

} // namespace
} // namespace sorvane::test
