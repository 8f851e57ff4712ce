/*
 * Helps with mistyped names: it measures how far a word is from the known ones, picks the closest
 * and words the message. SubcommandProblem ties this together by finding the subcommand among the
 * arguments and, if it is unknown, building the text from NearestNames and NameChoiceText.
 */
#include "model/nearest_names.h"

#include <algorithm>
#include <numeric>

#include "data/ascii.h"
#include "data/shown_value.h"

namespace radikon {

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // One row of the classic table at a time.
  std::vector<std::size_t> row(b.size() + 1);
  // Row 0 of the table: making the first j characters of `b` out of nothing takes j insertions.
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten, because the next column needs the previous row's value as
      // its diagonal.
      const std::size_t above = row[j];
      const bool same = AsciiLower(a[i - 1]) == AsciiLower(b[j - 1]);
      // row[j] still belongs to the previous row (a deletion) and row[j - 1] already to this one
      // (an insertion). Two swapped letters count as two substitutions, so "specturm" is 2 from
      // "spectrum".
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<std::string> NearestNames(std::span<const std::string> keys,
                                      std::span<const std::string> names, std::string_view written,
                                      std::size_t most) {
  struct Near {
    std::size_t distance;
    std::size_t at;
  };
  std::vector<Near> near;
  for (std::size_t i = 0; i < keys.size() && i < names.size(); ++i) {
    const std::size_t distance = EditDistance(keys[i], written);
    const std::size_t longer = std::max(keys[i].size(), written.size());
    // In a name of three characters or fewer two slips leave little of it.
    const std::size_t reach = longer <= 3 ? 1 : std::max<std::size_t>(2, longer / 3);
    // For "specturm" and "spectrum" the longer text has 8 characters, so the reach is max(2, 8 /
    // 3) = 2 and the distance of 2 is kept. From 9 characters on, 3 is allowed.
    if (distance > reach) continue;
    near.push_back({distance, i});
  }
  // The sort must be stable to keep the given order among names at the same distance.
  std::stable_sort(near.begin(), near.end(),
                   [](const Near& a, const Near& b) { return a.distance < b.distance; });
  std::vector<std::string> nearest;
  for (const Near& n : near) {
    if (nearest.size() == most) break;
    // Several keys may stand for one name. It is listed once, at its nearest key's place, and the
    // repeats do not use up `most`.
    if (std::find(nearest.begin(), nearest.end(), names[n.at]) != nearest.end()) continue;
    nearest.push_back(names[n.at]);
  }
  return nearest;
}

std::string NameChoiceText(std::span<const std::string> names, std::string_view last_joint) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      if (i + 1 == names.size()) {
        text += ' ';
        text += last_joint;
        text += ' ';
      } else {
        text += ", ";
      }
    }
    text += names[i];
  }
  return text;
}

std::string SubcommandProblem(std::span<const std::string> args,
                              std::span<const std::string_view> names,
                              std::span<const std::string_view> value_options,
                              std::string_view what, std::string_view whats) {
  const std::vector<std::string> choices(names.begin(), names.end());
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Tested before the general "-" case, which would pass over these words as ordinary options.
    if (word == "-h" || word == "--help" || word == "--version") return {};
    // Nothing after "--" is taken as a subcommand, so the result is the "no ... named" text.
    if (word == "--") break;
    if (word.starts_with("-")) {
      // The extra step passes over the option's value, which could otherwise be taken for the
      // subcommand. The match is exact: an option written with "=value" is not in the list, and
      // only that one word is skipped.
      if (std::find(value_options.begin(), value_options.end(), word) != value_options.end()) ++i;
      continue;
    }
    if (std::find(names.begin(), names.end(), word) != names.end()) return {};
    std::string problem = "unknown " + std::string(what) + " '" + ShownValue(word) + "' (the " +
                          std::string(whats) + " are " + NameChoiceText(choices, "and");
    // The names are compared as they stand, so the same list serves as keys and as names.
    const auto nearest = NearestNames(choices, choices, word);
    if (!nearest.empty()) problem += "; did you mean " + NameChoiceText(nearest) + "?";
    return problem + ")";
  }
  return "no " + std::string(what) + " named: give one of " + NameChoiceText(choices);
}

}  // namespace radikon
