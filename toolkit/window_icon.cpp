// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/window_icon.h"

#include <QString>
#include <array>

namespace sorvane {

QIcon windowIcon() {
    struct Image {
        const char* path;
        int size;
    };
    constexpr std::array<Image, 2> images{{
        {":/icons/sorvane-16.png", 16},
        {":/icons/sorvane-32.png", 32},
    }};
    QIcon icon;
    for (const Image& image : images) {
        icon.addFile(QString::fromLatin1(image.path), QSize(image.size, image.size));
    }
    return icon;
}

} // namespace sorvane
