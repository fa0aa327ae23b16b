// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/lightness_contrast.h"

namespace sorvane {

double lightnessContrast(ColourValue /*text*/, ColourValue /*background*/) noexcept {
    return 0.0;
}

} // namespace sorvane
