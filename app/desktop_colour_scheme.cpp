// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_colour_scheme.h"

#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstddef>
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

ColourScheme schemeFromPlasmaColours() {
    // The user's file first, then the system's, as Plasma reads them.
    for (const QString& path : QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation,
                                                         QStringLiteral("kdeglobals"))) {
        if (const auto scheme = schemeOfPlasmaColours(path); scheme != ColourScheme::NoPreference) {
            return scheme;
        }
    }
    return ColourScheme::NoPreference;
}

std::optional<QColor> plasmaColour(const QSettings& colours, const QString& key) {
    // "r,g,b" reads as a list of three numbers.
    const QStringList parts = colours.value(key).toStringList();
    if (parts.size() != 3) {
        return std::nullopt;
    }
    std::array<int, 3> channels{};
    for (std::size_t index = 0; index < channels.size(); ++index) {
        bool isNumber = false;
        channels.at(index) = parts[static_cast<qsizetype>(index)].trimmed().toInt(&isNumber);
        if (!isNumber || channels.at(index) < 0 || channels.at(index) > 255) {
            return std::nullopt;
        }
    }
    return QColor(channels[0], channels[1], channels[2]);
}

// Fusion's colours turned dark: the same derived shades around a dark grey window, light text,
// the same highlight. Qt's GNOME and generic themes have no dark colours of their own before Qt
// 6.9, whatever scheme is asked of them.
QPalette darkPalette() {
    const QColor window(50, 50, 50);
    const QColor text(240, 240, 240);
    const QColor disabledText(127, 127, 127);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);

    QPalette palette(text, window, window.lighter(150), dark, mid, text, QColor(30, 30, 30));
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(94, 180, 255));
    palette.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return palette;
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

ColourScheme schemeOfPlasmaColours(const QString& kdeglobalsPath) {
    const QSettings colours(kdeglobalsPath, QSettings::IniFormat);
    const auto background = plasmaColour(colours, QStringLiteral("Colors:Window/BackgroundNormal"));
    const auto text = plasmaColour(colours, QStringLiteral("Colors:Window/ForegroundNormal"));
    if (!background || !text || background->lightness() == text->lightness()) {
        return ColourScheme::NoPreference;
    }
    return background->lightness() < text->lightness() ? ColourScheme::Dark : ColourScheme::Light;
}

void showColourScheme(ColourScheme scheme) {
    // A palette that sets no colour gives every colour back to the theme.
    QApplication::setPalette(scheme == ColourScheme::Dark ? darkPalette() : QPalette{});
}

DesktopColourScheme::DesktopColourScheme(SchemeFollowing following) {
    if (following == SchemeFollowing::Theme) {
        return;
    }
    ColourScheme scheme = schemeFromPortal();
    if (scheme == ColourScheme::NoPreference &&
        following == SchemeFollowing::PortalThenPlasmaColours) {
        scheme = schemeFromPlasmaColours();
    }
    show(scheme);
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
    // A new application palette polishes every widget again: only for a change of scheme.
    if (scheme != m_shown) {
        showColourScheme(scheme);
        m_shown = scheme;
    }
}

} // namespace sorvane
