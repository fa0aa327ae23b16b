#pragma once

// The program's memory of colours: the texts on display, the applied snapshot (tmp), the one
// before it (und) and the two colours of the preview. It offers the state changes the window's
// actions rest on and reports apply's outcome; it shows nothing and knows no window.

#include "model/colour_rules.h"
#include "model/colour_texts.h"

#include <string_view>

namespace sorvane {

enum class ApplyOutcome { Applied, AppliedAfterRangeWarning, StoppedNotANumber };

/// What the user is told about an outcome; empty when there is nothing to tell.
[[nodiscard]] std::string_view messageFor(ApplyOutcome outcome) noexcept;

class ColourModel final {
public:
    /// Working texts and both snapshots become the initial texts; preview black on white.
    void initialise();

    /// Writes value as decimal text into one working component; nothing else changes.
    void setComponent(Component which, int value);

    /// Judges the working components; unless one is no number, paints the preview from them,
    /// writes fresh codes, pushes tmp into und and takes working as the new tmp.
    [[nodiscard]] ApplyOutcome apply();

    /// Working texts return to the applied snapshot; preview and history stay.
    void revert();

    /// Steps back to the previous snapshot, codes taken as stored; tmp and und swap.
    void previous();

    [[nodiscard]] const ColourTexts& working() const noexcept { return m_working; }
    [[nodiscard]] const ColourTexts& tmp() const noexcept { return m_tmp; }
    [[nodiscard]] const ColourTexts& und() const noexcept { return m_und; }
    [[nodiscard]] ColourValue backColour() const noexcept { return m_backColour; }
    [[nodiscard]] ColourValue textColour() const noexcept { return m_textColour; }

private:
    void showWorkingInPreview() noexcept;

    ColourTexts m_working = initialTexts();
    ColourTexts m_tmp = initialTexts();
    ColourTexts m_und = initialTexts();
    ColourValue m_backColour = 0x000000;
    ColourValue m_textColour = 0xFFFFFF;
};

} // namespace sorvane
