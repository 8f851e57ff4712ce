#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace radikon {

// The number of single-character insertions, deletions and substitutions that turn `a` into
// `b`, ASCII letters compared without their case.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The names nearest to what the user wrote, for "did you mean …": those within a distance a typing
// slip can make (a third of the longer text, at least 2; 1 for texts of three characters or
// fewer), nearest first and in the given order among equals, at most `most` of them. `keys` are
// what is compared (a folded spelling of each name, or the names themselves), `names` what is
// returned; the two run in parallel.
std::vector<std::string> NearestNames(std::span<const std::string> keys,
                                      std::span<const std::string> names, std::string_view written,
                                      std::size_t most = 3);

// "a, b or c", for messages; empty for no names.
std::string NameChoiceText(std::span<const std::string> names, std::string_view last_joint = "or");

// What is wrong with the subcommand a command line names (a plot, a table), read before its
// options: the first word that is not an option nor the value of one of `value_options` (the
// options before the subcommand that take the next word) must be one of `names`. "unknown plot
// 'specturm' (the plots are deposition, dose, decay and spectrum; did you mean spectrum?)", or
// "no plot named: give one of ..."; empty when the word is a subcommand, or --help or --version
// asks for something else. `what` and `whats` name one subcommand and several.
std::string SubcommandProblem(std::span<const std::string> args,
                              std::span<const std::string_view> names,
                              std::span<const std::string_view> value_options,
                              std::string_view what, std::string_view whats);

}  // namespace radikon
