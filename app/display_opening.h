// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt opens the display as the application object is built, and where it cannot it prints
// several lines of its own, ending in advice to reinstall, and aborts with a core dump. While
// the display opens, the program holds Qt's messages back: should Qt give up, the program says
// in one line which display could not be opened and exits with status 1; once the display is
// open, the messages held back go out as usual. A display that is open but cannot show the
// colours (256 colours or fewer, where Qt paints nothing but warnings) is told the same way.

#include <QtGlobal>

namespace sorvane {

class DisplayOpening final {
public:
    /// From here on until opened(), Qt's messages are held back.
    DisplayOpening();
    /// Lets the messages held back go, if opened() has not run.
    ~DisplayOpening();
    Q_DISABLE_COPY_MOVE(DisplayOpening)

    /// The display is open: the messages held back go out, and new ones as before. Whether the
    /// screen shows the colours; where not, it has said so on stderr in one line.
    [[nodiscard]] bool opened();

private:
    void passHeldMessagesOn();

    QtMessageHandler m_previousHandler;
};

} // namespace sorvane
