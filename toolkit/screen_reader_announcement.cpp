// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/screen_reader_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>

namespace sorvane {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announceToScreenReader(QWidget& window, const QString& text) {
    QWidget* focus = window.focusWidget();
    QAccessibleAnnouncementEvent announcement(focus != nullptr ? focus : &window, text);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// Before 6.8 Qt has no announcement, and its bridge sends a changed description or name without
// the text, which a screen reader then cannot say. What it does say is a notification as it
// shows: this widget is one to a screen reader, never shown on the screen, only told as shown.
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget& window)
        : QWidget(&window) {
        setObjectName(QStringLiteral("spokenNotice"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

QAccessibleInterface* accessibleOfNotice(const QString& /*className*/, QObject* object) {
    auto* notice = dynamic_cast<SpokenNotice*>(object);
    return notice != nullptr ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

SpokenNotice& noticeOf(QWidget& window) {
    auto* notice =
        window.findChild<SpokenNotice*>(QStringLiteral("spokenNotice"), Qt::FindDirectChildrenOnly);
    if (notice != nullptr) {
        return *notice;
    }
    // Before the widget exists, so that its first accessible is a notification already.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOfNotice);
        return true;
    }();
    static_cast<void>(installed);
    return *new SpokenNotice(window);
}

} // namespace

void announceToScreenReader(QWidget& window, const QString& text) {
    SpokenNotice& notice = noticeOf(window);
    notice.setAccessibleName(text);
    QAccessibleEvent shown(&notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif

} // namespace sorvane

#include "screen_reader_announcement.moc"
