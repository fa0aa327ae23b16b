// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names each row of a parameterised test after its own name field, so that a failure says
// which case of the table broke.

#include <gtest/gtest.h>
#include <string>

namespace sorvane::test {

struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

} // namespace sorvane::test
