#pragma once

// Qt treats local 8-bit text as UTF-8 whatever the locale says, and warns on stderr at start
// when the environment names a locale with another character set, or none at all ("C", or no
// LANG, as a bare session or a service manager gives). The program starts quietly instead by
// asking for UTF-8 itself, before Qt reads the environment.

namespace sorvane {

/// Where the environment's locale has no UTF-8 character set, points the character type of the
/// environment at the UTF-8 form of the same locale (C.UTF-8 where that form is not installed).
/// The other categories keep what the environment gives them, where it sets them apart.
void preferUtf8CharacterType();

} // namespace sorvane
