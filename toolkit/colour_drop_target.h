// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets a control take colours dragged onto it. A drag whose offer reads as colours is accepted
// as a copy and any other is refused, so that the cursor says before the drop whether anything
// would land; a refused drag never reaches the window's behaviour.

#include "model/colour_reading.h"

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace sorvane {

class ColourDropTarget final : public QObject {
public:
    /// Runs for each drop taken, with where on the target it landed.
    using Dropped = std::function<void(const ColourReading&, QPoint)>;

    /// Belongs to the target, which takes drops from now on.
    ColourDropTarget(QWidget& target, Dropped dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dropped m_dropped;
    /// Whether the drag over the target reads as colours, found once as it enters.
    bool m_offerTakesColours = false;
};

} // namespace sorvane
