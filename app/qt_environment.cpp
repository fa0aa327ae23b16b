// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_environment.h"

#include "app/session_bus.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string>
#include <strings.h>

namespace sorvane {

namespace {

bool isUtf8(const char* codeset) noexcept {
    return ::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "utf8") == 0;
}

void preferUtf8CharacterType() {
    const char* fallback = "C.UTF-8";
    // A locale the environment names but the system lacks fails the whole call, leaving "C";
    // Qt would then warn as well, so the environment gets a locale that exists.
    if (std::setlocale(LC_ALL, "") == nullptr) {
        ::setenv("LC_ALL", fallback, 1);
        return;
    }
    if (isUtf8(::nl_langinfo(CODESET))) {
        return;
    }

    std::string name = std::setlocale(LC_CTYPE, nullptr);
    name = name.substr(0, name.find_first_of(".@")) + ".UTF-8";
    if (std::setlocale(LC_CTYPE, name.c_str()) == nullptr) {
        name = fallback;
    }
    // LC_ALL outranks LC_CTYPE: where it is set, it is the one that must change.
    const char* all = std::getenv("LC_ALL");
    ::setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", name.c_str(), 1);
}

} // namespace

void prepareEnvironmentForQt() {
    preferUtf8CharacterType();
    ::setenv("QT_NO_XDG_DESKTOP_PORTAL", "1", 1);
    avoidSilentSessionBus();
}

} // namespace sorvane
