// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets the user drag a code out of its label: a press and a move on the label carry the code
// to another program, exactly as the label's copy button puts it on the clipboard.

#include <QLabel>
#include <QObject>
#include <QPoint>
#include <optional>

namespace sorvane {

class CodeDragSource final : public QObject {
    Q_OBJECT

public:
    /// Belongs to the label, which is a drag source from now on.
    explicit CodeDragSource(QLabel& label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();

    QLabel& m_label;
    /// Where the left button went down on the label, until it is let go or the drag starts.
    std::optional<QPoint> m_pressedAt;
};

} // namespace sorvane
