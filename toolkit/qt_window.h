#pragma once

// The port on the real desktop: the main window built with Qt 6 Widgets from the control
// table. Every notification of a control goes, as it happens and on the same thread, to the
// attached WindowEvents under the control's name; a notification raised inside one of the
// port's setters is delivered before the setter returns.

#include "toolkit/main_window.h"
#include "window/window_port.h"

#include <memory>
#include <string_view>

namespace sorvane {

class QtWindow final : public WindowPort {
public:
    /// Builds the window hidden, every control in its initial state.
    QtWindow();
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;
    QtWindow(QtWindow&&) = delete;
    QtWindow& operator=(QtWindow&&) = delete;

    /// Notifications go to events from now on; none are delivered before.
    void attach(WindowEvents& events) noexcept;

    /// Shows the window at the system's default position, the focus on the first control in
    /// tab order.
    void show();

    /// The top-level widget, for inspecting the built window.
    [[nodiscard]] QMainWindow& widget() noexcept { return *m_window; }

    [[nodiscard]] std::string labelText(std::string_view label) const override;
    void setLabelText(std::string_view label, std::string_view text) override;
    void setLabelBackColour(std::string_view label, ColourValue colour) override;
    void setLabelTextColour(std::string_view label, ColourValue colour) override;
    void setDescription(std::string_view control, std::string_view text) override;
    [[nodiscard]] int sliderValue(std::string_view slider) const override;
    void setSliderValue(std::string_view slider, int value) override;
    void setButtonAvailability(std::string_view button, Availability availability) override;
    [[nodiscard]] CheckState checkBoxState(std::string_view checkBox) const override;
    void setCheckBoxState(std::string_view checkBox, CheckState state) override;
    [[nodiscard]] CheckState menuMark(std::string_view menuItem) const override;
    void setMenuMark(std::string_view menuItem, CheckState mark) override;
    void bringToFront() override;
    void setClipboardText(std::string_view text) override;
    void showMessage(std::string_view text) override;
    void endProgram() override;

private:
    void connectNotifications();
    void deliver(std::string_view control, Event event);
    template <typename Child> [[nodiscard]] Child& find(std::string_view name) const;

    std::unique_ptr<MainWindow> m_window;
    WindowEvents* m_events = nullptr;
    bool m_ended = false;
};

} // namespace sorvane
