// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry: the command line, then either a check of pairs on the terminal, or the
// window on the desktop, the window's behaviour attached to it, and Qt's event loop until the
// window ends the program.

#include "app/check_run.h"
#include "app/command_line.h"
#include "app/qt_environment.h"
#include "toolkit/clipboard_handover.h"
#include "toolkit/display_check.h"
#include "toolkit/display_opening.h"
#include "toolkit/label_font.h"
#include "toolkit/qt_window.h"
#include "toolkit/termination_signals.h"
#include "window/frm_main.h"

#include <QApplication>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <span>

namespace {

// No Qt object at all: a script's check needs no display, no session bus and no GUI library
// started.
int check(const sorvane::CommandLine& command) {
    // Reports are written in large runs, not a system call for each.
    std::ios::sync_with_stdio(false);
    sorvane::LocaleEncoding encoding;
    if (command.check.source == sorvane::PairSource::StandardInput) {
        return sorvane::checkLines(command.check, std::cin, encoding, std::cout, std::cerr);
    }
    return sorvane::checkGivenPair(command.check, command.start, encoding, std::cout);
}

} // namespace

int main(int argc, char* argv[]) {
    // The terminal's encoding, in which arguments come and messages and reports go.
    std::setlocale(LC_CTYPE, "");
    const sorvane::CommandLine command = sorvane::readCommandLine(
        std::span<const char* const>{argv, static_cast<std::size_t>(argc)});
    switch (command.request) {
    case sorvane::Request::ShowHelp:
    case sorvane::Request::ShowVersion:
        std::cout << command.text;
        return EXIT_SUCCESS;
    case sorvane::Request::Mistake:
        std::cerr << "sorvane: " << command.text << "\nTry 'sorvane --help'\n";
        return sorvane::mistakeStatus;
    case sorvane::Request::Check:
        return check(command);
    case sorvane::Request::OpenWindow:
        break;
    }

    if (const auto reason = sorvane::missingDisplay(std::getenv)) {
        std::cerr << "sorvane: " << *reason << '\n';
        return EXIT_FAILURE;
    }

    sorvane::prepareEnvironmentForQt();

    // The command line is the program's own: Qt's options are none of it.
    int qtArgc = std::min(argc, 1);
    sorvane::DisplayOpening displayOpening;
    QApplication app(qtArgc, argv);
    if (!displayOpening.opened()) {
        return EXIT_FAILURE;
    }
    QApplication::setApplicationName(QStringLiteral("sorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sorvane"));
    // Ties the window to its desktop entry and icon, on Wayland as well.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvane.Sorvane"));
    sorvane::registerLabelFontSubstitutes();
    // Buttons, check boxes and the menu keep Qt's default size but take the labels' Japanese
    // family: the default family has no Japanese, and finding a fallback for it, and loading a
    // second Japanese font, was a sixth of the instructions of the start.
    QApplication::setFont(sorvane::labelFont(QApplication::font().pointSizeF()));

    sorvane::QtWindow port;
    sorvane::frmMain form{port};
    port.attach(form);
    form.Form_Load(command.start);
    const sorvane::TerminationSignals termination{port.widget()};
    const sorvane::ClipboardHandover clipboardHandover;
    port.show();
    return QApplication::exec();
}
