// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/multiple_request_guard.h"

#include "toolkit/xcb_reply.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sorvane {
namespace {

// What xcb_send_event sends of an event, whatever the event's own size.
constexpr std::size_t sentEventBytes = 32;

[[nodiscard]] bool holdsWholePairs(xcb_connection_t* connection,
                                   const xcb_selection_request_event_t& request) {
    if (request.property == XCB_NONE) {
        return false;
    }
    // None of the list is asked for: its length in bytes comes back as what is left after it.
    const auto reply = ownReply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, request.requestor, request.property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                               nullptr));
    constexpr std::uint8_t atomBits = 32;
    constexpr std::uint32_t pairBytes = 2 * sizeof(xcb_atom_t);
    return reply && reply->type != XCB_NONE && reply->format == atomBits &&
           reply->bytes_after % pairBytes == 0;
}

void ungrabServer(xcb_connection_t* connection) {
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

} // namespace

MultipleRequestGuard::MultipleRequestGuard() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return;
    }
    m_connection = x11->connection();
    m_serverRelease.setSingleShot(true);
    m_serverRelease.setInterval(0);
    QObject::connect(&m_serverRelease, &QTimer::timeout, &m_serverRelease,
                     [connection = m_connection] { ungrabServer(connection); });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

MultipleRequestGuard::~MultipleRequestGuard() {
    if (m_connection != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool MultipleRequestGuard::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~sentByClient) != XCB_SELECTION_REQUEST) {
        return false;
    }
    const auto& request = *static_cast<const xcb_selection_request_event_t*>(message);
    if (!isMultiple(request.target)) {
        return false;
    }
    // The requestor could lengthen its list between this look at it and Qt's own read: no other
    // client is served until Qt has answered, and the event loop's next turn lets the server go.
    xcb_grab_server(m_connection);
    if (!holdsWholePairs(m_connection, request)) {
        refuse(request);
        ungrabServer(m_connection);
        return true;
    }
    m_serverRelease.start();
    return false;
}

bool MultipleRequestGuard::isMultiple(xcb_atom_t target) {
    if (m_multiple == XCB_ATOM_NONE) {
        constexpr std::string_view name = "MULTIPLE";
        const auto reply = ownReply(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        if (!reply) {
            return false;
        }
        m_multiple = reply->atom;
    }
    return target == m_multiple;
}

void MultipleRequestGuard::refuse(const xcb_selection_request_event_t& request) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_NONE;
    static_assert(sizeof notify <= sentEventBytes);
    std::array<char, sentEventBytes> sent{};
    std::memcpy(sent.data(), &notify, sizeof notify);
    xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, sent.data());
}

} // namespace sorvane
