// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pick/x11_colour_pick.h"

#include "toolkit/pick/x11_pixel.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

namespace sorvane {
namespace {

// Another program's grab, as a menu's or a drag's, is usually over within a moment.
constexpr std::chrono::milliseconds grabRetryInterval{50};
constexpr int grabTries = 20;

constexpr xcb_keysym_t escapeKeysym = 0xFF1B;
constexpr xcb_button_t pickButton = 1;
constexpr xcb_button_t cancelButton = 3;

template <typename Event> [[nodiscard]] Event eventAs(const xcb_generic_event_t& event) noexcept {
    static_assert(sizeof(Event) <= sizeof(xcb_generic_event_t));
    Event specific{};
    std::memcpy(&specific, &event, sizeof specific);
    return specific;
}

[[nodiscard]] const xcb_screen_t* screenOf(xcb_connection_t& connection, int number) noexcept {
    auto screen = xcb_setup_roots_iterator(xcb_get_setup(&connection));
    for (; screen.rem != 0 && number > 0; --number) {
        xcb_screen_next(&screen);
    }
    return screen.rem != 0 ? screen.data : nullptr;
}

[[nodiscard]] const xcb_screen_t* screenWithRoot(xcb_connection_t& connection,
                                                 xcb_window_t root) noexcept {
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(&connection)); screen.rem != 0;
         xcb_screen_next(&screen)) {
        if (screen.data->root == root) {
            return screen.data;
        }
    }
    return nullptr;
}

// The crosshair of the cursor font every X server has.
[[nodiscard]] xcb_cursor_t crosshairCursor(xcb_connection_t& connection) {
    constexpr std::string_view cursorFont = "cursor";
    constexpr std::uint16_t crosshairGlyph = 34;
    constexpr std::uint16_t white = 0xFFFF;
    const xcb_font_t font = xcb_generate_id(&connection);
    xcb_open_font(&connection, font, static_cast<std::uint16_t>(cursorFont.size()),
                  cursorFont.data());
    const xcb_cursor_t cursor = xcb_generate_id(&connection);
    // Each glyph's mask is the glyph after it.
    xcb_create_glyph_cursor(&connection, cursor, font, font, crosshairGlyph, crosshairGlyph + 1, 0,
                            0, 0, white, white, white);
    xcb_close_font(&connection, font);
    return cursor;
}

[[nodiscard]] std::vector<xcb_keycode_t> keysOf(xcb_connection_t& connection, xcb_keysym_t keysym) {
    const xcb_setup_t& setup = *xcb_get_setup(&connection);
    const auto count = static_cast<std::uint8_t>(setup.max_keycode - setup.min_keycode + 1);
    const auto mapping = ownReply(xcb_get_keyboard_mapping_reply(
        &connection, xcb_get_keyboard_mapping(&connection, setup.min_keycode, count), nullptr));
    if (!mapping || mapping->keysyms_per_keycode == 0) {
        return {};
    }
    const std::span<const xcb_keysym_t> keysyms{
        xcb_get_keyboard_mapping_keysyms(mapping.get()),
        static_cast<std::size_t>(xcb_get_keyboard_mapping_keysyms_length(mapping.get()))};
    std::vector<xcb_keycode_t> keys;
    for (std::size_t at = 0; at < keysyms.size(); ++at) {
        if (keysyms[at] == keysym) {
            keys.push_back(static_cast<xcb_keycode_t>(setup.min_keycode +
                                                      (at / mapping->keysyms_per_keycode)));
        }
    }
    return keys;
}

enum class Grab { Taken, HeldByAnother, Refused };

template <typename Reply> [[nodiscard]] Grab grabOf(const XcbReply<Reply>& reply) noexcept {
    if (!reply) {
        return Grab::Refused;
    }
    switch (reply->status) {
    case XCB_GRAB_STATUS_SUCCESS:
        return Grab::Taken;
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
    case XCB_GRAB_STATUS_FROZEN:
        return Grab::HeldByAnother;
    default:
        return Grab::Refused;
    }
}

// The pointer first, with the crosshair, then the keyboard; neither where the other cannot be
// had.
[[nodiscard]] Grab grabPointerAndKeyboard(xcb_connection_t* connection, xcb_window_t root,
                                          xcb_cursor_t crosshair) {
    const auto pointer = grabOf(ownReply(xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(
            connection, 0, root, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, crosshair, XCB_CURRENT_TIME),
        nullptr)));
    if (pointer != Grab::Taken) {
        return pointer;
    }
    const auto keyboard = grabOf(ownReply(
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr)));
    if (keyboard != Grab::Taken) {
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    return keyboard;
}

} // namespace

X11ColourPick::X11ColourPick(QObject& owner, Ended ended)
    : PickAttempt(owner, std::move(ended))
    , m_connection(xcb_connect(nullptr, &m_screenNumber), &xcb_disconnect) {
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &X11ColourPick::tryToGrab);
    m_retry.start(0);
    if (xcb_connection_has_error(m_connection.get()) != 0) {
        return;
    }
    m_screen = screenOf(*m_connection, m_screenNumber);
    m_crosshair = crosshairCursor(*m_connection);
    m_cancelKeys = keysOf(*m_connection, escapeKeysym);
    m_events = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection.get()),
                                                 QSocketNotifier::Read);
    connect(m_events.get(), &QSocketNotifier::activated, this, &X11ColourPick::readEvents);
}

// The cursor goes with the connection.
X11ColourPick::~X11ColourPick() {
    release();
}

void X11ColourPick::tryToGrab() {
    xcb_connection_t* connection = m_connection.get();
    const Grab grab = m_screen == nullptr || xcb_connection_has_error(connection) != 0
                          ? Grab::Refused
                          : grabPointerAndKeyboard(connection, m_screen->root, m_crosshair);
    switch (grab) {
    case Grab::Taken:
        m_grabbed = true;
        // Events that came with the grab's replies wait in the connection, unseen by the
        // notifier.
        return readEvents();
    case Grab::HeldByAnother:
        if (++m_tries < grabTries) {
            return m_retry.start(grabRetryInterval);
        }
        // The display can pick; the user can try again once the other program lets go.
        return end(ScreenPick{.outcome = PickOutcome::HeldByAnother});
    case Grab::Refused:
        return end(std::nullopt);
    }
}

void X11ColourPick::readEvents() {
    while (const auto event = ownReply(xcb_poll_for_event(m_connection.get()))) {
        if (m_grabbed) {
            take(*event);
        }
    }
    if (m_grabbed && xcb_connection_has_error(m_connection.get()) != 0) {
        end(std::nullopt);
    }
}

void X11ColourPick::take(const xcb_generic_event_t& event) {
    switch (event.response_type & ~sentByClient) {
    case XCB_KEY_PRESS:
        if (std::ranges::count(m_cancelKeys, eventAs<xcb_key_press_event_t>(event).detail) != 0) {
            end(ScreenPick{.outcome = PickOutcome::Cancelled});
        }
        return;
    case XCB_BUTTON_PRESS:
        return pressed(eventAs<xcb_button_press_event_t>(event));
    case XCB_BUTTON_RELEASE:
        if (m_endOnRelease &&
            eventAs<xcb_button_release_event_t>(event).detail == m_endOnRelease->button) {
            end(m_endOnRelease->pick);
        }
        return;
    default:
        return;
    }
}

// The colour is read as the button goes down, where the user aimed; the pick ends as it goes up.
void X11ColourPick::pressed(const xcb_button_press_event_t& press) {
    if (press.detail == cancelButton) {
        m_endOnRelease = ButtonEnd{.button = cancelButton,
                                   .pick = ScreenPick{.outcome = PickOutcome::Cancelled}};
        return;
    }
    if (press.detail != pickButton) {
        return;
    }
    // The grab is on the first screen's root, but on a display of several screens the pointer
    // may be on another: the press names the root of the screen it happened on, and its place
    // there.
    const xcb_screen_t* screen = screenWithRoot(*m_connection, press.root);
    const auto colour = screen == nullptr
                            ? std::nullopt
                            : readScreenPixel(*m_connection, *screen, press.root_x, press.root_y);
    if (!colour) {
        return end(std::nullopt);
    }
    m_endOnRelease =
        ButtonEnd{.button = pickButton,
                  .pick = ScreenPick{.outcome = PickOutcome::Picked, .colour = *colour}};
}

void X11ColourPick::release() {
    m_retry.stop();
    if (!std::exchange(m_grabbed, false)) {
        return;
    }
    xcb_ungrab_keyboard(m_connection.get(), XCB_CURRENT_TIME);
    xcb_ungrab_pointer(m_connection.get(), XCB_CURRENT_TIME);
    xcb_flush(m_connection.get());
}

} // namespace sorvane
