// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the process sets in its own environment before Qt reads it, so that Qt starts quietly
// and does only the work the program needs.

namespace sorvane {

/// Qt treats local 8-bit text as UTF-8 whatever the locale says, and warns on stderr at start
/// when the environment names a locale with another character set, or none at all ("C", or no
/// LANG, as a bare session or a service manager gives). Where that is so, the character type
/// of the environment points at the UTF-8 form of the same locale (C.UTF-8 where that form is
/// not installed); the other categories keep what the environment gives them.
///
/// Qt also asks the desktop portal at start, over the session bus, whether it can pick colours
/// from the screen for the program; the program never asks Qt for that. Where no session bus
/// answers before a quick exit, the question outlives Qt (a leak LeakSanitizer reports), so
/// Qt's own switch turns it off.
///
/// A session bus that does not answer is avoided (session_bus.h).
void prepareEnvironmentForQt();

} // namespace sorvane
