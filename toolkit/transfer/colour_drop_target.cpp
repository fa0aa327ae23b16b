// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/transfer/colour_drop_target.h"

#include "toolkit/transfer/drag_reading.h"

#include <QDropEvent>
#include <QMimeData>
#include <utility>

namespace sorvane {
namespace {

// A copy where the source allows one: the colour stays where it came from.
void acceptAsCopy(QDropEvent& drop) {
    if (drop.possibleActions().testFlag(Qt::CopyAction)) {
        drop.setDropAction(Qt::CopyAction);
    }
    drop.accept();
}

} // namespace

ColourDropTarget::ColourDropTarget(QWidget& target, DragReading& reading, Dropped dropped)
    : QObject(&target)
    , m_reading(reading)
    , m_dropped(std::move(dropped)) {
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

// The offer is read as the drag enters, not at every move; the moves and the drop go by what
// the enter found, as the drop's offer is the same.
bool ColourDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return QObject::eventFilter(watched, event);
    }
    auto& drop = dynamic_cast<QDropEvent&>(*event);
    const QMimeData* offer = drop.mimeData();
    const bool mayGiveColours = offer != nullptr && (offer->hasColor() || offer->hasText());
    const ColourReading* reading = mayGiveColours ? &m_reading.of(*offer) : nullptr;
    if (reading == nullptr || reading->kind == ReadingKind::Refused) {
        drop.ignore();
        return true;
    }
    acceptAsCopy(drop);
    if (type == QEvent::Drop) {
        m_dropped(*reading, drop.position().toPoint());
    }
    return true;
}

} // namespace sorvane
