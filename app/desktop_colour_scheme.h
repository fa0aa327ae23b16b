// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The light or dark colour scheme the desktop states, followed by the window where the theme the
// program starts with does not follow it (platform_theme.h says when).
//
// GNOME, Plasma and the desktops that share their portal state the scheme in the desktop portal's
// org.freedesktop.appearance color-scheme setting, and say so again when it changes. Qt's GNOME
// theme reads that setting as the program starts only from Qt 6.9 on; Qt 6.8 hears only a
// change made while the program runs, and Qt 6.4 nothing. Plasma keeps its colours in kdeglobals
// as well, where the portal is not running. So the program reads both itself.

#include "app/platform_theme.h"

#include <QObject>
#include <QString>
#include <chrono>

class QDBusVariant;

namespace sorvane {

enum class ColourScheme { NoPreference, Light, Dark };

/// The scheme a portal's color-scheme value states: 1 dark, 2 light, anything else none.
[[nodiscard]] ColourScheme schemeOfPortalValue(unsigned value) noexcept;

/// The scheme a Plasma colour file (kdeglobals) states: dark where its windows' background is
/// darker than their text, light where it is lighter; none where the file does not say.
[[nodiscard]] ColourScheme schemeOfPlasmaColours(const QString& kdeglobalsPath);

/// Gives the application's widgets the scheme's colours; no preference gives back the theme's.
void showColourScheme(ColourScheme scheme);

class DesktopColourScheme final : public QObject {
    Q_OBJECT

    void show(ColourScheme scheme);

    // The theme's own colours are what the window starts with.
    ColourScheme m_shown = ColourScheme::NoPreference;

public:
    /// How long the portal has to answer as the window starts. A running portal answers within
    /// a millisecond; one the bus has to start first may take longer, and then the window starts
    /// with the theme's colours and takes the scheme when the portal next announces it.
    static constexpr std::chrono::milliseconds portalDeadline{300};

    /// Reads the scheme the desktop states and shows it, then follows the portal's announcements
    /// of a new one for as long as it lives; does nothing where the theme follows the scheme.
    explicit DesktopColourScheme(SchemeFollowing following);

private Q_SLOTS:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

} // namespace sorvane
