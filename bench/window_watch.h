// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watches the X server for the program's top-level window: when it is mapped, and when the
// program's first frame is on it.
//
// The probe subscribes to the root window's substructure before the program starts, so no map
// goes unseen. The first map of a window that is a direct child of the root (there is no window
// manager to reparent it), is not override-redirect (menus, tooltips) and whose _NET_WM_PID is a
// process of the tree is the program's window; a window without _NET_WM_PID is taken too, as the
// server is private to the measurement. From then on every change of the window's pixels (a
// DAMAGE notification) triggers a look at them: the first image that shows the program's own
// pixels (painted_image.h) is the first painted frame, timed when its damage arrived.

#include "painted_image.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace bench {

class ProcessTree;

using Clock = std::chrono::steady_clock;

struct FirstFrame {
    Clock::time_point mapped;
    Clock::time_point painted;
};

// How the window's pixels are looked at after the map: on each damage notification, or every
// interval where the server lacks DAMAGE (or to cross-check it).
struct Looking {
    std::optional<std::chrono::microseconds> pollInterval;
};

class WindowWatch final {
public:
    // Connects to $DISPLAY. Throws std::runtime_error when the server cannot be used.
    explicit WindowWatch(Looking looking);
    ~WindowWatch();

    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    WindowWatch(WindowWatch&&) = delete;
    WindowWatch& operator=(WindowWatch&&) = delete;

    // Throws std::runtime_error when the program ends or the deadline passes first.
    [[nodiscard]] FirstFrame waitForFirstFrame(const ProcessTree& tree, Clock::time_point deadline);

private:
    struct Target {
        xcb_window_t window = XCB_NONE;
        std::uint32_t damage = XCB_NONE;
        std::uint16_t width = 0;
        std::uint16_t height = 0;
        Clock::time_point mapped;
    };

    // Whether the event may have changed the target window's pixels.
    [[nodiscard]] bool handle(const xcb_generic_event_t& event, const ProcessTree& tree,
                              Clock::time_point now);
    void adoptIfOurs(xcb_window_t window, const ProcessTree& tree, Clock::time_point now);
    void forgetTarget();
    [[nodiscard]] bool targetShowsOwnPixels();
    [[nodiscard]] std::optional<std::uint32_t> windowPid(xcb_window_t window);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_pidAtom = XCB_NONE;
    ByteOrder m_byteOrder = ByteOrder::LeastSignificantFirst;
    std::optional<std::uint8_t> m_damageEvents; // first event code of DAMAGE, when it is used
    Looking m_looking;
    std::optional<Target> m_target;
};

} // namespace bench
