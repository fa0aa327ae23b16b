// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_loading.h"

#include "app/window_entry.h"
#include "app/window_module.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace sorvane {
namespace {

int cannotLoad(const std::string& why) {
    std::cerr << "sorvane: cannot load the window: " << why << '\n';
    return EXIT_FAILURE;
}

} // namespace

int openWindow(int argc, char** argv, const ColourPair& start) {
    // Bound at once, as the program is: a missing symbol is told here, not in the middle of the
    // window's life. The module is never unloaded; it ends with the process.
    // Found from the program's own file, not from argv[0], which a caller sets as it likes.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return cannotLoad("/proc/self/exe: " + error.message());
    }
    const std::filesystem::path path =
        (program.parent_path() / windowModuleFromProgram).lexically_normal();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return cannotLoad(dlerror());
    }
    using WindowEntry = decltype(&sorvane_run_window);
    // dlsym gives every symbol as a data pointer; POSIX guarantees the conversion.
    const auto entry = reinterpret_cast<WindowEntry>( // NOLINT(*-pro-type-reinterpret-cast)
        dlsym(module, "sorvane_run_window"));
    if (entry == nullptr) {
        return cannotLoad(dlerror());
    }
    return entry(argc, argv, start);
}

} // namespace sorvane
