// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_watch.h"

#include "process_tree.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <xcb/damage.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

struct FreeReply {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): xcb allocates its replies with malloc.
    void operator()(void* reply) const noexcept { std::free(reply); }
};

template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Between looks the program may end without a window; this is how late that is noticed.
constexpr auto exitCheckInterval = 20ms;

// An event as the kind its response type says it is; every kind fits in the generic event.
template <typename Event> Event as(const xcb_generic_event_t& event) noexcept {
    static_assert(sizeof(Event) <= sizeof(xcb_generic_event_t));
    Event specific{};
    std::memcpy(&specific, &event, sizeof specific);
    return specific;
}

std::optional<std::uint8_t> bitsPerPixel(const xcb_setup_t* setup, std::uint8_t depth) {
    auto formats = xcb_setup_pixmap_formats_iterator(setup);
    for (; formats.rem > 0; xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            return formats.data->bits_per_pixel;
        }
    }
    return std::nullopt;
}

int millisecondsUntil(Clock::time_point when) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

} // namespace

WindowWatch::WindowWatch(Looking looking)
    : m_looking(looking) {
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection) != 0) {
        xcb_disconnect(m_connection);
        throw std::runtime_error{"cannot open the display (is DISPLAY set?)"};
    }
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    auto screens = xcb_setup_roots_iterator(setup);
    for (; screenNumber > 0 && screens.rem > 1; --screenNumber) {
        xcb_screen_next(&screens);
    }
    m_root = screens.data->root;
    m_byteOrder = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST
                      ? ByteOrder::MostSignificantFirst
                      : ByteOrder::LeastSignificantFirst;

    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &rootEvents);

    const std::string pidName = "_NET_WM_PID";
    const Reply<xcb_intern_atom_reply_t> atom{xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(pidName.size()),
                        pidName.c_str()),
        nullptr)};
    if (atom) {
        m_pidAtom = atom->atom;
    }

    if (!m_looking.pollInterval) {
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        const Reply<xcb_damage_query_version_reply_t> version{xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr)};
        if (damage == nullptr || damage->present == 0 || !version) {
            xcb_disconnect(m_connection);
            throw std::runtime_error{"the server has no DAMAGE extension; use --poll"};
        }
        m_damageEvents = damage->first_event;
    }
    xcb_flush(m_connection);
}

WindowWatch::~WindowWatch() {
    xcb_disconnect(m_connection);
}

FirstFrame WindowWatch::waitForFirstFrame(const ProcessTree& tree, Clock::time_point deadline) {
    pollfd server{.fd = xcb_get_file_descriptor(m_connection), .events = POLLIN, .revents = 0};
    auto nextExitCheck = Clock::now() + exitCheckInterval;
    while (true) {
        auto wakeUp = std::min(deadline, nextExitCheck);
        if (m_target && m_looking.pollInterval) {
            wakeUp = std::min(wakeUp, Clock::now() + *m_looking.pollInterval);
        }
        if (poll(&server, 1, millisecondsUntil(wakeUp)) < 0) {
            continue;
        }
        const auto now = Clock::now();
        bool changed = false;
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
            changed = handle(*event, tree, now) || changed;
        }
        if (xcb_connection_has_error(m_connection) != 0) {
            throw std::runtime_error{"lost the connection to the display"};
        }
        const bool lookDue = changed || m_looking.pollInterval.has_value();
        if (m_target && lookDue && targetShowsOwnPixels()) {
            return {.mapped = m_target->mapped, .painted = now};
        }
        if (now >= nextExitCheck) {
            if (!tree.programRunning()) {
                throw std::runtime_error{"the program ended before its window was painted"};
            }
            nextExitCheck = now + exitCheckInterval;
        }
        if (now >= deadline) {
            throw std::runtime_error{m_target ? "the window was mapped but never painted"
                                              : "no window was mapped in time"};
        }
    }
}

bool WindowWatch::handle(const xcb_generic_event_t& event, const ProcessTree& tree,
                         Clock::time_point now) {
    const auto type = static_cast<std::uint8_t>(event.response_type & 0x7F);
    if (type == XCB_MAP_NOTIFY) {
        const auto map = as<xcb_map_notify_event_t>(event);
        if (m_target || map.override_redirect != 0 || map.event != m_root) {
            return false;
        }
        adoptIfOurs(map.window, tree, now);
        // Drawing may have reached the window before the damage watch began.
        return m_target.has_value();
    }
    if (!m_target) {
        return false;
    }
    if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
        // Both kinds keep the window at the same place.
        if (as<xcb_unmap_notify_event_t>(event).window == m_target->window) {
            forgetTarget();
        }
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        const auto moved = as<xcb_configure_notify_event_t>(event);
        if (moved.window == m_target->window) {
            m_target->width = moved.width;
            m_target->height = moved.height;
        }
    } else if (m_damageEvents && type == *m_damageEvents + XCB_DAMAGE_NOTIFY) {
        if (as<xcb_damage_notify_event_t>(event).drawable == m_target->window) {
            // Re-arms the notification before looking, so later drawing is not missed.
            xcb_damage_subtract(m_connection, m_target->damage, XCB_NONE, XCB_NONE);
            return true;
        }
    }
    return false;
}

void WindowWatch::adoptIfOurs(xcb_window_t window, const ProcessTree& tree, Clock::time_point now) {
    if (const auto owner = windowPid(window); owner && !tree.contains(static_cast<pid_t>(*owner))) {
        return;
    }
    const Reply<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr)};
    if (!geometry) {
        return;
    }
    Target target{.window = window,
                  .damage = XCB_NONE,
                  .width = geometry->width,
                  .height = geometry->height,
                  .mapped = now};
    if (m_damageEvents) {
        target.damage = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, target.damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    }
    m_target = target;
}

void WindowWatch::forgetTarget() {
    if (m_target && m_target->damage != XCB_NONE) {
        xcb_damage_destroy(m_connection, m_target->damage);
    }
    m_target.reset();
}

bool WindowWatch::targetShowsOwnPixels() {
    const Reply<xcb_get_image_reply_t> image{
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_target->window,
                                          0, 0, m_target->width, m_target->height, ~0U),
                            nullptr)};
    // A window that is not viewable in full yet answers with an error: not painted.
    if (!image) {
        return false;
    }
    if (bitsPerPixel(xcb_get_setup(m_connection), image->depth) != 32) {
        throw std::runtime_error{"the window's pixels are not 32 bits wide; start the server at "
                                 "depth 24"};
    }
    const PixelFormat format{.colourMask =
                                 image->depth >= 32 ? 0xFFFFFFFFU : (1U << image->depth) - 1U,
                             .byteOrder = m_byteOrder};
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(image.get()));
    return showsOwnPixels({xcb_get_image_data(image.get()), length}, format);
}

std::optional<std::uint32_t> WindowWatch::windowPid(xcb_window_t window) {
    if (m_pidAtom == XCB_NONE) {
        return std::nullopt;
    }
    const Reply<xcb_get_property_reply_t> property{xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr)};
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 4) {
        return std::nullopt;
    }
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(property.get()), sizeof pid);
    return pid;
}

} // namespace bench
