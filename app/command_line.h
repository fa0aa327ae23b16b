// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the command line asks for: the help, the version, or the window with the pair it starts
// with. It is read before anything needs a display, so that a mistake is told on the terminal
// with no window and no desktop.

#include "model/colour_texts.h"

#include <QStringList>
#include <string>

namespace sorvane {

enum class Request { OpenWindow, ShowHelp, ShowVersion, Mistake };

struct CommandLine {
    Request request = Request::OpenWindow;
    /// OpenWindow: the pair the window starts with; a half not given keeps its initial colour.
    ColourPair start{};
    /// ShowHelp, ShowVersion: what to print; Mistake: what is wrong, in one line.
    std::string text{};
};

/// Reads the arguments, the program's name first, as the program was started with them.
[[nodiscard]] CommandLine readCommandLine(const QStringList& arguments);

} // namespace sorvane
