// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/portal_colour_pick.h"

#include "toolkit/picked_colour.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <chrono>
#include <utility>

namespace sorvane {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal answers the call as soon as it has made the request, before anything shows, so
// the bound only has to cover a slow start: the bus starting the portal service on demand, which
// takes a second or so on a loaded machine. Past three seconds the portal is taken for hung, and
// the user, who has pressed the keys and is waiting, gets the crosshair instead.
constexpr std::chrono::milliseconds callBound{3000};

enum class Response : uint { Success = 0, Cancelled = 1 };

// Where the portal puts the request object for a handle token: under the caller's unique name
// on the bus, without its colon and with its dots as underscores.
[[nodiscard]] QString requestPathOf(QString uniqueName, const QString& token) {
    uniqueName.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(uniqueName, token);
}

// The colour arrives as a structure of three doubles, red, green and blue.
[[nodiscard]] std::optional<ColourValue> colourOf(const QVariant& colour) {
    if (colour.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto fractions = colour.value<QDBusArgument>();
    if (fractions.currentSignature() != QLatin1String("(ddd)")) {
        return std::nullopt;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    fractions.beginStructure();
    fractions >> red >> green >> blue;
    fractions.endStructure();
    return colourFromFractions(red, green, blue);
}

[[nodiscard]] std::optional<ScreenPick> pickOf(const QDBusMessage& response) {
    const QList<QVariant> arguments = response.arguments();
    if (arguments.size() != 2) {
        return std::nullopt;
    }
    switch (static_cast<Response>(arguments[0].toUInt())) {
    case Response::Success: {
        const auto results = qdbus_cast<QVariantMap>(arguments[1]);
        if (const auto colour = colourOf(results.value(QStringLiteral("color")))) {
            return ScreenPick{.outcome = PickOutcome::Picked, .colour = *colour};
        }
        return std::nullopt;
    }
    case Response::Cancelled:
        return ScreenPick{.outcome = PickOutcome::Cancelled};
    }
    // The portal could not pick (it ended the interaction some other way): as if there were none.
    return std::nullopt;
}

} // namespace

PortalColourPick::PortalColourPick(QObject& owner, const QString& parentWindow,
                                   const QString& token, Ended ended)
    : PickAttempt(owner, std::move(ended))
    , m_bus(QDBusConnection::sessionBus()) {
    if (!m_bus.isConnected()) {
        m_noBus.setSingleShot(true);
        connect(&m_noBus, &QTimer::timeout, this, [this] { end(std::nullopt); });
        m_noBus.start(0);
        return;
    }
    // Heard before the call goes out: the portal may answer as soon as it has the request.
    listenAt(requestPathOf(m_bus.baseService(), token));
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalObject, screenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_request = Request::Sent;
    m_call = new QDBusPendingCallWatcher(m_bus.asyncCall(call, static_cast<int>(callBound.count())),
                                         this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this,
            [this] { callAnswered(*std::exchange(m_call, nullptr)); });
}

PortalColourPick::~PortalColourPick() {
    release();
}

void PortalColourPick::callAnswered(QDBusPendingCallWatcher& call) {
    call.deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = call;
    if (reply.isError()) {
        m_request = Request::Over;
        return end(std::nullopt);
    }
    m_request = Request::Open;
    if (const QString path = reply.value().path(); !m_requestPaths.contains(path)) {
        // An older portal makes up a path of its own.
        listenAt(path);
    }
    askForThePortalsName();
}

// The reply's own sender would name the portal, but Qt 6.8 leaves it out of a pending call's
// reply; the bus itself tells who owns the portal's name, without blocking.
void PortalColourPick::askForThePortalsName() {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ask << portalService;
    m_call = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, static_cast<int>(callBound.count())),
                                         this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this,
            [this] { portalNamed(*std::exchange(m_call, nullptr)); });
}

// A portal the bus cannot name cannot be told from another program: as if there were none.
void PortalColourPick::portalNamed(QDBusPendingCallWatcher& call) {
    call.deleteLater();
    const QDBusPendingReply<QString> owner = call;
    if (owner.isError()) {
        return end(std::nullopt);
    }
    m_portal = owner.value();
    for (const QDBusMessage& response : std::exchange(m_earlyResponses, {})) {
        if (m_request == Request::Open) {
            takeResponse(response);
        }
    }
}

void PortalColourPick::responded(const QDBusMessage& response) {
    if (m_portal.isEmpty()) {
        m_earlyResponses.append(response);
        return;
    }
    takeResponse(response);
}

void PortalColourPick::takeResponse(const QDBusMessage& response) {
    if (response.service() != m_portal) {
        return;
    }
    m_request = Request::Over;
    end(pickOf(response));
}

void PortalColourPick::listenAt(const QString& requestPath) {
    m_requestPaths.append(requestPath);
    // QtDBus hears a bus signal only through a slot named by its signature. The sender is
    // checked as the response comes in: naming the portal's service here would cost a blocking
    // look-up of its owner on the bus.
    m_bus.connect(QString(), requestPath, requestInterface, QStringLiteral("Response"), this,
                  SLOT(responded(QDBusMessage)));
}

void PortalColourPick::release() {
    m_noBus.stop();
    delete std::exchange(m_call, nullptr);
    for (const QString& path : std::as_const(m_requestPaths)) {
        m_bus.disconnect(QString(), path, requestInterface, QStringLiteral("Response"), this,
                         SLOT(responded(QDBusMessage)));
        if (m_request != Request::Over) {
            // The portal's dialog goes with its request; no answer is awaited. A portal that is
            // not running is not started for this.
            QDBusMessage close = QDBusMessage::createMethodCall(
                portalService, path, requestInterface, QStringLiteral("Close"));
            close.setAutoStartService(false);
            m_bus.send(close);
        }
    }
    m_requestPaths.clear();
    m_request = Request::Over;
}

} // namespace sorvane
