// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label of one line of plain text that keeps its text shaped between paints. Qt's own label
// lays its text out anew every time it is painted; in immediate mode each slider step repaints
// the preview and two value labels, and that layout was the largest part of the step.

#include <QLabel>
#include <QStaticText>

namespace sorvane {

class TextLabel final : public QLabel {
    Q_OBJECT

public:
    TextLabel(const QString& text, QWidget& parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText m_shaped;
    QFont m_shapedFont;
};

} // namespace sorvane
