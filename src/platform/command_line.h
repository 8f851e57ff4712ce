#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/problem.h"

namespace radikon {

// The version every program prints for --version.
std::string_view RadikonVersion();

// Adds --version to `app` (--help is CLI11's own).
void AddVersionFlag(CLI::App& app);

// Adds --root DIR, the data root ChooseDataRoot takes; `holds` says what the program reads there
// ("DATA/", "DATA/ and Input/").
void AddRootOption(CLI::App& app, std::optional<std::string>& root, std::string_view holds);

// Parses `args` (program name first) with `app`. --help prints the help to `out`, --version
// "<program> <version>"; both end the program with status 0. A usage error prints
// "<program>: <reason>" and `usage` to `err` and ends it with kExitUsage. Returns nothing when the
// program should go on.
std::optional<int> ParseCommandLine(CLI::App& app, const std::vector<std::string>& args,
                                    std::string_view usage, std::ostream& out, std::ostream& err);

// The data root of a program: `given` (--root) when set, else the search of LocateDataRoot
// with this process's environment and installed sample. Says on `err` when it makes the user's
// copy of the sample, and why there is no root when there is none.
std::optional<std::filesystem::path> ChooseDataRoot(std::string_view program,
                                                    const std::optional<std::string>& given,
                                                    std::ostream& err);

}  // namespace radikon
