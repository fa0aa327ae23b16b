// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pick/pick_attempt.h"

#include <utility>

namespace sorvane {

PickAttempt::PickAttempt(QObject& owner, Ended ended)
    : QObject(&owner)
    , m_ended(std::move(ended)) {}

void PickAttempt::abandon() {
    m_ended = nullptr;
    release();
}

void PickAttempt::end(const std::optional<ScreenPick>& pick) {
    release();
    // Taken out first: telling the end may start the next pick, which abandons this attempt.
    if (const Ended ended = std::exchange(m_ended, nullptr)) {
        ended(pick);
    }
}

} // namespace sorvane
