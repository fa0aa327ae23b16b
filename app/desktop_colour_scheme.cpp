// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_colour_scheme.h"

#include "app/fusion_dark_palette.h"
#include "app/plasma_colours.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QVariant>
#include <optional>

namespace sorvane {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colourSchemeKey = QStringLiteral("color-scheme");

// Read, which every version of the portal has, answers with the value in a variant of its own
// inside the answer's variant; an announced change holds it in one. A value is taken only where
// it is a number inside at most those two.
std::optional<unsigned> portalNumber(QVariant value) {
    for (int unwrapped = 0;
         unwrapped < 2 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++unwrapped) {
        value = value.value<QDBusVariant>().variant();
    }
    if (value.typeId() != QMetaType::UInt) {
        return std::nullopt;
    }
    return value.toUInt();
}

ColourScheme schemeFromPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return ColourScheme::NoPreference;
    }
    QDBusMessage question = QDBusMessage::createMethodCall(
        portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    question << appearanceGroup << colourSchemeKey;
    const QDBusMessage answer = bus.call(
        question, QDBus::Block, static_cast<int>(DesktopColourScheme::portalDeadline.count()));
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != QStringLiteral("v")) {
        return ColourScheme::NoPreference;
    }
    const auto number = portalNumber(answer.arguments().constFirst());
    return number ? schemeOfPortalValue(*number) : ColourScheme::NoPreference;
}

} // namespace

ColourScheme schemeOfPortalValue(unsigned value) noexcept {
    switch (value) {
    case 1:
        return ColourScheme::Dark;
    case 2:
        return ColourScheme::Light;
    default:
        return ColourScheme::NoPreference;
    }
}

QPalette paletteOf(ColourScheme scheme) {
    // A palette that sets no colour gives every colour back to the theme.
    return scheme == ColourScheme::Dark ? fusionDarkPalette() : QPalette{};
}

DesktopColourScheme::DesktopColourScheme(SchemeFollowing following)
    : m_following{following} {
    if (following == SchemeFollowing::Theme) {
        return;
    }
    show(schemeFromPortal());
    QDBusConnection::sessionBus().connect(
        portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
}

void DesktopColourScheme::portalSettingChanged(const QString& group, const QString& key,
                                               const QDBusVariant& value) {
    if (group != appearanceGroup || key != colourSchemeKey) {
        return;
    }
    if (const auto number = portalNumber(value.variant())) {
        show(schemeOfPortalValue(*number));
    }
}

void DesktopColourScheme::show(ColourScheme scheme) {
    // Plasma writes its new colours before its portal announces the scheme they make.
    const auto plasma = m_following == SchemeFollowing::PlasmaColoursThenPortal
                            ? usersPlasmaPalette()
                            : std::nullopt;
    const QPalette palette = plasma.value_or(paletteOf(scheme));
    // A new application palette polishes every widget again: only for new colours.
    if (palette != m_shown || palette.resolveMask() != m_shown.resolveMask()) {
        QApplication::setPalette(palette);
        m_shown = palette;
    }
}

} // namespace sorvane
