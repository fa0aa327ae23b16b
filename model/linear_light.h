// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// sRGB's transfer curve undone: how much light an 8-bit channel value stands for. One table for
// every rule that works in linear light, so that the contrast rules and the colour distances
// agree to the last bit on what a channel value means.

#include <cstdint>

namespace sorvane {

/// The channel's share of linear light, 0 for 0 to 1 for 255, rising with every step.
[[nodiscard]] double linearLight(std::uint8_t channel) noexcept;

} // namespace sorvane
