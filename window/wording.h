// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the window shows a user apart from its controls' captions, which stay in the
// control table: the apply's messages and the preview's contrast sentence. The model reports
// outcomes and verdicts; this file words them, all in one place for a later translation.

#include "model/colour_model.h"
#include "model/colour_rules.h"

#include <string>
#include <string_view>

namespace sorvane {

/// What the user is told about an apply's outcome; empty when there is nothing to tell.
[[nodiscard]] std::string_view messageFor(ApplyOutcome outcome) noexcept;

/// One line for a screen reader and a tooltip, such as
/// "コントラスト比 21.00:1 通常の文字 AA 合格・AAA 合格、大きな文字 AA 合格・AAA 合格".
[[nodiscard]] std::string describeContrast(ColourValue background, ColourValue text);

} // namespace sorvane
