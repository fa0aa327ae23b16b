// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/argument_parsing.h"

#include <algorithm>

namespace sorvane {
namespace {

std::optional<std::size_t> specOf(std::string_view name, std::span<const OptionSpec> specs) {
    const auto found = std::ranges::find_if(specs, [name](const OptionSpec& spec) {
        return spec.name == name || (!spec.otherName.empty() && spec.otherName == name);
    });
    if (found == specs.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - specs.begin());
}

} // namespace

ParsedArguments parseArguments(std::span<const char* const> arguments,
                               std::span<const OptionSpec> specs) {
    ParsedArguments parsed{.given = std::vector<std::vector<std::string>>(specs.size())};
    bool optionsEnded = false;
    for (std::size_t next = 1; next < arguments.size(); ++next) {
        const std::string_view argument = arguments[next];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            parsed.positional.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string_view named = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t assignment = named.find('=');
        const std::string_view name = named.substr(0, assignment);
        const auto spec = specOf(name, specs);
        if (!spec.has_value()) {
            if (!parsed.unknown.has_value()) {
                parsed.unknown = std::string{name};
            }
            continue;
        }
        const std::string_view asGiven =
            argument.substr(0, argument.size() - named.size() + name.size());
        std::vector<std::string>& values = parsed.given[*spec];
        if (!specs[*spec].takesValue) {
            if (assignment != std::string_view::npos) {
                parsed.valueProblem = "Unexpected value after '" + std::string{asGiven} + "'.";
            }
            values.emplace_back();
        } else if (assignment != std::string_view::npos) {
            values.emplace_back(named.substr(assignment + 1));
        } else if (next + 1 < arguments.size()) {
            values.emplace_back(arguments[++next]);
        } else {
            parsed.valueProblem = "Missing value after '" + std::string{argument} + "'.";
        }
    }
    return parsed;
}

} // namespace sorvane
