#pragma once

// The main window's behaviour: every handler of its controls and the two procedures they share.
// Each handler changes the colour model, then shows the result through the port. The window
// keeps no colour state of its own beyond what its controls show.

#include "model/colour_model.h"
#include "window/window_port.h"

#include <span>
#include <string_view>

namespace sorvane {

class frmMain final : public WindowEvents {
public:
    explicit frmMain(WindowPort& port) noexcept
        : m_port(port) {}

    /// Runs once, after the controls exist and before the window is first shown.
    void Form_Load();

    /// Runs the handler of the control's notification; unknown pairs are ignored.
    void notify(std::string_view control, Event event) override;

    [[nodiscard]] const ColourModel& model() const noexcept { return m_model; }

private:
    void hscRed_Change();
    void hscGreen_Change();
    void hscBlue_Change();
    void hscTRed_Change();
    void hscTGreen_Change();
    void hscTBlue_Change();
    void btnRedraw_Click();
    void btnCancel_Click();
    void btnUndo_Click();
    void btnCPBack_Click();
    void btnCPText_Click();
    void chkNow_Click();
    void mnuNow_Click();
    void chkAlways_Click();
    void mnuAlways_Click();
    void Form_LostFocus();
    void btnEnd_Click();
    void mnuExit_Click();

    void Redraw();
    void rFresh();

    void sliderChanged(Component which);
    void showWorkingTexts();
    void showTexts(const ColourTexts& texts);
    void showPreview();
    void showContrast();
    void switchApplyButtons(CheckState immediateMode, std::span<const std::string_view> buttons);

    WindowPort& m_port;
    ColourModel m_model;
};

} // namespace sorvane
