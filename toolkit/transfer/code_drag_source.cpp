// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/transfer/code_drag_source.h"

#include "toolkit/transfer/clipboard_code.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPixmap>

namespace sorvane {
namespace {

constexpr int swatchSize = 24;

} // namespace

CodeDragSource::CodeDragSource(QLabel& label)
    : QObject(&label)
    , m_label(label) {
    label.installEventFilter(this);
}

bool CodeDragSource::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = dynamic_cast<const QMouseEvent&>(*event);
        if (press.button() != Qt::LeftButton) {
            break;
        }
        m_pressedAt = press.position().toPoint();
        // Taken here, so that the moves that follow come to the label.
        event->accept();
        return true;
    }
    case QEvent::MouseMove: {
        const auto& move = dynamic_cast<const QMouseEvent&>(*event);
        if (m_pressedAt && move.buttons().testFlag(Qt::LeftButton) &&
            (move.position().toPoint() - *m_pressedAt).manhattanLength() >=
                QApplication::startDragDistance()) {
            m_pressedAt.reset();
            startDrag();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressedAt.reset();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The drag shows a swatch of the colour it carries; it returns once the drag has ended.
void CodeDragSource::startDrag() {
    auto* drag = new QDrag(&m_label);
    auto offer = codeMimeData(m_label.text());
    const auto colour = offer->colorData().value<QColor>();
    drag->setMimeData(offer.release());
    if (colour.isValid()) {
        QPixmap swatch(swatchSize, swatchSize);
        swatch.fill(colour);
        drag->setPixmap(swatch);
    }
    drag->exec(Qt::CopyAction);
}

} // namespace sorvane
