// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace sorvane {

/// The program's icon at the sizes title bars and task bars ask for, from the resources.
[[nodiscard]] QIcon windowIcon();

} // namespace sorvane
