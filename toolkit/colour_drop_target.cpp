// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/colour_drop_target.h"

#include "toolkit/colour_offer.h"

#include <QDropEvent>
#include <utility>

namespace sorvane {
namespace {

[[nodiscard]] bool takesColours(const QMimeData* offer) {
    return readOffer(offer).kind != ReadingKind::Refused;
}

// A copy where the source allows one: the colour stays where it came from.
void acceptAsCopy(QDropEvent& drop) {
    if (drop.possibleActions().testFlag(Qt::CopyAction)) {
        drop.setDropAction(Qt::CopyAction);
    }
    drop.accept();
}

} // namespace

ColourDropTarget::ColourDropTarget(QWidget& target, Dropped dropped)
    : QObject(&target)
    , m_dropped(std::move(dropped)) {
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

// The offer is read as the drag enters, not at every move: another program's offer is fetched
// from it each time it is read. The drop reads it once more, as it is then.
bool ColourDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return QObject::eventFilter(watched, event);
    }
    auto& drop = dynamic_cast<QDropEvent&>(*event);
    if (type == QEvent::DragEnter) {
        m_offerTakesColours = takesColours(drop.mimeData());
    }
    if (type != QEvent::Drop) {
        if (m_offerTakesColours) {
            acceptAsCopy(drop);
        } else {
            drop.ignore();
        }
        return true;
    }
    const ColourReading reading = readOffer(drop.mimeData());
    if (reading.kind == ReadingKind::Refused) {
        drop.ignore();
        return true;
    }
    acceptAsCopy(drop);
    m_dropped(reading, drop.position().toPoint());
    return true;
}

} // namespace sorvane
