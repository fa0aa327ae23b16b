// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pick/screen_colour_picker.h"

#include "toolkit/pick/portal_colour_pick.h"
#include "toolkit/pick/x11_colour_pick.h"

#include <QGuiApplication>
#include <QWidget>
#include <utility>

namespace sorvane {
namespace {

constexpr ScreenPick unavailable{.outcome = PickOutcome::Unavailable};

[[nodiscard]] bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// How the portal finds the window its dialog belongs to; on other platforms it goes without.
[[nodiscard]] QString portalParentOf(QWidget& window) {
    return onX11() ? QStringLiteral("x11:%1").arg(window.winId(), 0, 16) : QString();
}

} // namespace

ScreenColourPicker::ScreenColourPicker(QWidget& window, Finished finished)
    : QObject(&window)
    , m_window(window)
    , m_finished(std::move(finished)) {}

void ScreenColourPicker::start() {
    giveUpAttempt();
    m_attempt = new PortalColourPick(
        *this, portalParentOf(m_window), QStringLiteral("sorvane%1").arg(++m_picks),
        [this](const std::optional<ScreenPick>& pick) { portalEnded(pick); });
}

void ScreenColourPicker::portalEnded(const std::optional<ScreenPick>& pick) {
    if (pick) {
        return attemptEnded(*pick);
    }
    giveUpAttempt();
    if (onX11()) {
        return pickOnX11();
    }
    attemptEnded(unavailable);
}

void ScreenColourPicker::pickOnX11() {
    m_attempt = new X11ColourPick(*this, [this](const std::optional<ScreenPick>& pick) {
        attemptEnded(pick.value_or(unavailable));
    });
}

void ScreenColourPicker::attemptEnded(const ScreenPick& pick) {
    giveUpAttempt();
    m_finished(pick);
}

// Deleted later: the attempt may be the one telling its end just now.
void ScreenColourPicker::giveUpAttempt() {
    if (PickAttempt* attempt = std::exchange(m_attempt, nullptr)) {
        attempt->abandon();
        attempt->deleteLater();
    }
}

} // namespace sorvane
