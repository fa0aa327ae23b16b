// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A pick through the desktop portal's colour picker on the session bus: the portal lets the user
// choose a point of the screen in its own way and answers with the colour, or with the user's
// cancel, or with another end of its picker, which is told as a cancel. The call that starts the
// pick is given up after a bound, and a bus, portal or picker that is missing or fails, an answer
// that is not the portal's kind, or a portal that leaves the bus before it answers means no
// portal; once the portal has taken the request, the user may take as long as they like.

#include "toolkit/pick/pick_attempt.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

class QDBusPendingCall;
class QDBusPendingCallWatcher;

namespace sorvane {

class PortalColourPick final : public PickAttempt {
    Q_OBJECT

public:
    /// Sends the request at once; parentWindow names the window the portal's dialog belongs to
    /// ("x11:" and its id in hex, or empty), token makes the request's object path the program's
    /// own, and differs from every earlier pick's.
    PortalColourPick(QObject& owner, const QString& parentWindow, const QString& token,
                     Ended ended);
    ~PortalColourPick() override;
    Q_DISABLE_COPY_MOVE(PortalColourPick)

private:
    enum class Request { Sent, Open, Over };

    using Answered = void (PortalColourPick::*)(const QDBusPendingCall&);

    /// The call awaits its reply as m_call, and the reply goes to answered.
    void watch(const QDBusPendingCall& call, Answered answered);
    void callAnswered(const QDBusPendingCall& call);
    void portalNamed(const QDBusPendingCall& call);
    void watchThePortal();
    void portalFound(const QDBusPendingCall& call);
    void portalLeft();
    Q_SLOT void responded(const QDBusMessage& response);
    void takeResponse(const QDBusMessage& response);
    void listenAt(const QString& requestPath);
    void release() override;

    QDBusConnection m_bus;
    Request m_request = Request::Over;
    /// The request's object paths the response is awaited at: the one the portal is asked to
    /// use, and the one it answered with where that differs.
    QStringList m_requestPaths;
    /// The call awaiting its reply: the pick itself, then the questions of the portal's name and
    /// whether it is still there.
    QDBusPendingCallWatcher* m_call = nullptr;
    /// The portal's own name on the bus, asked of the bus once the portal has taken the
    /// request: any program on the bus can send a signal at the request's path, and only the
    /// portal's response counts.
    QString m_portal;
    /// Hears the portal leave the bus, as it does when it ends, with the request open.
    QDBusServiceWatcher m_portalWatch;
    /// Responses heard before the portal's name is known, judged once it is.
    QList<QDBusMessage> m_earlyResponses;
    /// Tells from the event loop, as every end is told, that there is no bus to ask.
    QTimer m_noBus;
};

} // namespace sorvane
