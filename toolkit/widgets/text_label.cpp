// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/text_label.h"

#include <QPainter>

namespace sorvane {

TextLabel::TextLabel(const QString& text, QWidget& parent)
    : QLabel(text, &parent) {
    setTextFormat(Qt::PlainText);
    m_shaped.setTextFormat(Qt::PlainText);
}

// Draws what Qt's label draws for one line of plain text without a frame, margin or indent:
// the text at the top of the box, against its left or right edge.
void TextLabel::paintEvent(QPaintEvent* /*event*/) {
    if (m_shaped.text() != text() || m_shapedFont != font()) {
        m_shaped.setText(text());
        m_shapedFont = font();
        m_shaped.prepare(QTransform(), m_shapedFont);
    }
    QPainter painter(this);
    painter.setFont(m_shapedFont);
    painter.setPen(palette().color(foregroundRole()));
    const QRect box = contentsRect();
    const qreal left = alignment().testFlag(Qt::AlignRight)
                           ? box.left() + box.width() - m_shaped.size().width()
                           : box.left();
    painter.drawStaticText(QPointF(left, box.top()), m_shaped);
}

} // namespace sorvane
