// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The light or dark colour scheme the desktop states, followed by the window where the theme the
// program starts with does not follow it (platform_theme.h says when).
//
// GNOME, Plasma and the desktops that share their portal state the scheme in the desktop portal's
// org.freedesktop.appearance color-scheme setting, and say so again when it changes. Qt's GNOME
// theme reads that setting as the program starts only from Qt 6.9 on, and has dark colours only
// from then; Qt 6.8 hears only a change made while the program runs, and Qt 6.4 nothing. So the
// program reads it itself and shows Fusion's colours, light or dark. On Plasma, where Plasma's
// plugin has kept Qt's KDE theme out, it shows Plasma's own colours from kdeglobals instead,
// light or dark as they are, and reads them again whenever the portal announces a new scheme.

#include "app/platform_theme.h"

#include <QObject>
#include <QPalette>
#include <QString>
#include <chrono>

class QDBusVariant;

namespace sorvane {

enum class ColourScheme { NoPreference, Light, Dark };

/// The scheme a portal's color-scheme value states: 1 dark, 2 light, anything else none.
[[nodiscard]] ColourScheme schemeOfPortalValue(unsigned value) noexcept;

/// The application's colours for a scheme: Fusion's dark ones, or for light and no preference a
/// palette that sets none, which gives every colour back to the theme.
[[nodiscard]] QPalette paletteOf(ColourScheme scheme);

class DesktopColourScheme final : public QObject {
    Q_OBJECT

    // Shows Plasma's colours where they are followed and the user's file names them, otherwise
    // the scheme's.
    void show(ColourScheme scheme);

    SchemeFollowing m_following;
    // The theme's own colours are what the window starts with.
    QPalette m_shown;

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
