#pragma once

// The real window built by the Qt binding, with a recorder in place of the window's behaviour.

#include "window/control_table.h"
#include "toolkit/qt_values.h"
#include "toolkit/qt_window.h"
#include "window/window_port.h"

#include <QMainWindow>
#include <QStringList>
#include <QTest>
#include <string>
#include <string_view>

namespace sorvane::test {

[[nodiscard]] inline QString eventName(Event event) {
    switch (event) {
    case Event::Change:
        return QStringLiteral("Change");
    case Event::Click:
        return QStringLiteral("Click");
    case Event::LostFocus:
        return QStringLiteral("LostFocus");
    }
    return QStringLiteral("?");
}

/// Writes every notification down as "control Event", and hands it on to next when there is
/// one: the window's real behaviour.
class RecordingEvents final : public WindowEvents {
public:
    RecordingEvents() = default;
    explicit RecordingEvents(WindowEvents& next) noexcept
        : m_next(&next) {}

    void notify(std::string_view control, Event event) override {
        m_seen << toQString(control) + QLatin1Char(' ') + eventName(event);
        if (m_next != nullptr) {
            m_next->notify(control, event);
        }
    }

    [[nodiscard]] const QStringList& seen() const noexcept { return m_seen; }
    void clear() noexcept { m_seen.clear(); }

private:
    QStringList m_seen;
    WindowEvents* m_next = nullptr;
};

/// The control of that name in the built window; a test cannot go on without it.
template <typename Control> [[nodiscard]] Control& control(QtWindow& port, std::string_view name) {
    auto* found = port.widget().findChild<Control*>(toQString(name));
    if (found == nullptr) {
        qFatal("the window has no %s named %s", Control::staticMetaObject.className(),
               std::string(name).c_str());
    }
    return *found;
}

struct WindowFixture {
    QtWindow port;
    RecordingEvents events;

    WindowFixture() { port.attach(events); }

    template <typename Control> [[nodiscard]] Control& control(std::string_view name) {
        return test::control<Control>(port, name);
    }

    /// Shown and active, so that the focus and the keys behave as on a desktop.
    [[nodiscard]] bool showActive() {
        port.show();
        return QTest::qWaitForWindowActive(&port.widget());
    }
};

} // namespace sorvane::test
