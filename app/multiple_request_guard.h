// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's own answer to a MULTIPLE request (QXcbClipboard::handleSelectionRequest) copies a list of
// an odd number of atoms into a block sized for whole pairs, four bytes past its end; the program
// refuses such a request itself before Qt sees it.
//
// On X11 a program that owns the clipboard may be asked for several formats at once: the
// requestor names the MULTIPLE target and puts (target, property) pairs of atoms in a property
// of its window. A list that is no whole number of pairs, or that cannot be read as 32-bit items,
// is refused the way ICCCM says, with a SelectionNotify whose property is None; every other
// request goes on to Qt unchanged.

#include <QAbstractNativeEventFilter>
#include <QTimer>
#include <xcb/xcb.h>

namespace sorvane {

class MultipleRequestGuard final : public QAbstractNativeEventFilter {
public:
    /// Watches Qt's X connection; does nothing where the platform is not X11.
    MultipleRequestGuard();
    ~MultipleRequestGuard() override;
    Q_DISABLE_COPY_MOVE(MultipleRequestGuard)

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    [[nodiscard]] bool isMultiple(xcb_atom_t target);
    void refuse(const xcb_selection_request_event_t& request);

    xcb_connection_t* m_connection = nullptr;
    xcb_atom_t m_multiple = XCB_ATOM_NONE;
    QTimer m_serverRelease;
};

} // namespace sorvane
