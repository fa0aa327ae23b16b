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

/// A label's description for a screen reader: what the label is, then what it tells now, such
/// as "プレビュー。コントラスト比 21.00:1 …". Either may be empty.
[[nodiscard]] std::string describeLabel(std::string_view what, std::string_view tells);

} // namespace sorvane
