// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts one program on the current display and reports, on one line of standard output:
//   milliseconds until its top-level window was mapped
//   milliseconds until its first frame was painted on that window
//   peak resident memory of the program and its children then, in KiB
//   their private dirty memory then, in KiB
//   CPU time they had used by then, in milliseconds
// Times count from just before the program is executed. The program and everything it started
// are stopped at that moment, measured, and killed.
//
//   startup-probe [--timeout SECONDS] [--poll MICROSECONDS] [--log FILE] -- PROGRAM [ARGUMENT...]

#include "process_tree.h"
#include "window_watch.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Options {
    std::chrono::seconds timeout = 20s;
    bench::Looking looking;
    std::string log = "/dev/null";
    std::vector<std::string> command;
};

long long wholeNumber(std::string_view text, std::string_view option) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) {
        throw std::invalid_argument{std::string{option} + " takes a positive whole number"};
    }
    return value;
}

Options parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t next = 0; next < arguments.size(); ++next) {
        const std::string_view word = arguments[next];
        if (word == "--") {
            options.command.assign(arguments.begin() + static_cast<std::ptrdiff_t>(next + 1),
                                   arguments.end());
            break;
        }
        if (next + 1 == arguments.size()) {
            throw std::invalid_argument{"no value after " + std::string{word}};
        }
        const std::string_view value = arguments[++next];
        if (word == "--timeout") {
            options.timeout = std::chrono::seconds{wholeNumber(value, word)};
        } else if (word == "--poll") {
            options.looking.pollInterval = std::chrono::microseconds{wholeNumber(value, word)};
        } else if (word == "--log") {
            options.log = value;
        } else {
            throw std::invalid_argument{"unknown option " + std::string{word}};
        }
    }
    if (options.command.empty()) {
        throw std::invalid_argument{"no program given after --"};
    }
    return options;
}

double millisecondsBetween(bench::Clock::time_point from, bench::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        const Options options = parse({argv + 1, static_cast<std::size_t>(argc - 1)});
        bench::WindowWatch watch{options.looking};
        const auto started = bench::Clock::now();
        const bench::ProcessTree tree{options.command, options.log};
        const bench::FirstFrame frame = watch.waitForFirstFrame(tree, started + options.timeout);
        const bench::Usage usage = tree.freeze();
        std::cout << std::fixed << std::setprecision(2)
                  << millisecondsBetween(started, frame.mapped) << '\t'
                  << millisecondsBetween(started, frame.painted) << '\t' << usage.peakResidentKib
                  << '\t' << usage.privateDirtyKib << '\t' << usage.cpuMilliseconds << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "startup-probe: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
