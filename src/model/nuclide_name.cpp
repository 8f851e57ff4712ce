/*
 * Brings the many ways of writing a nuclide to one lower-case key, finds names in a list or in the
 * nuclide index by it, and words the reply when none fits. Both lookups take the text as written
 * first and turn to keys when that fails, trying the readings of the text in order against the
 * first key of the stored names. Suggestions compare the same keys, so letter case, hyphens and
 * the place of the mass number do not count as differences there.
 */
#include "model/nuclide_name.h"

#include <algorithm>

#include "data/ascii.h"
#include "data/elements.h"
#include "data/shown_value.h"
#include "model/nearest_names.h"

namespace radikon {

namespace {

// The letters and digits of a name, in lower case; blanks, hyphens and underscores between its
// parts left out. Nothing when anything else is in it.
std::optional<std::string> Compact(std::string_view written) {
  std::string compact;
  for (const char c : written) {
    if (c == ' ' || c == '\t' || c == '-' || c == '_') continue;
    if (!IsAsciiLetterOrDigit(c)) return std::nullopt;
    compact += AsciiLower(c);
  }
  // Text of blanks and hyphens alone gives an empty string, not nothing, so NuclideNameKeys tests
  // for both.
  return compact;
}

bool IsSymbol(std::string_view letters) {
  return !letters.empty() && letters.size() <= 2 && !ElementKeyFromSymbol(letters).empty();
}

bool IsState(char c) {
  return c == 'm' || c == 'n';
}

// How a name sorts for a suggestion: its first key, or its compact text when it has none.
std::string SuggestionKey(std::string_view name) {
  const auto keys = NuclideNameKeys(name);
  if (!keys.empty()) return keys.front();
  // A text without keys still needs something to compare: "137cz" stays as it is, and "Cs/137",
  // which Compact refuses, becomes "cs/137".
  return Compact(name).value_or(AsciiLower(name));
}

}  // namespace

std::vector<std::string> NuclideNameKeys(std::string_view written) {
  std::vector<std::string> keys;
  const auto compact = Compact(written);
  if (!compact || compact->empty()) return keys;
  const std::string& text = *compact;
  const std::size_t first_digit = text.find_first_of("0123456789");
  if (first_digit == std::string::npos) return keys;
  if (first_digit > 0) {
    // Symbol first: "cs137", "tc99m".
    const std::string symbol = text.substr(0, first_digit);
    const std::size_t digits_end = text.find_first_not_of("0123456789", first_digit);
    const std::string state = digits_end == std::string::npos ? "" : text.substr(digits_end);
    // For "tc99m" the digits end at position 4 and leave the state "m"; "cs137m2" leaves "m2",
    // which is too long, and gives no key.
    if (!IsSymbol(symbol) || state.size() > 1 || (state.size() == 1 && !IsState(state[0]))) {
      return keys;
    }
    keys.push_back(text);
    return keys;
  }
  // Mass number first: "137cs", "99mtc".
  const std::size_t digits_end = text.find_first_not_of("0123456789");
  if (digits_end == std::string::npos) return keys;
  const std::string mass = text.substr(0, digits_end);
  const std::string letters = text.substr(digits_end);
  if (letters.find_first_of("0123456789") != std::string::npos) return keys;
  // Both tests can succeed, and their order ranks the readings: "99mo" gives "mo99", then "o99m".
  // "99mtc" gives just "tc99m", because its three letters are no symbol.
  if (IsSymbol(letters)) keys.push_back(letters + mass);
  if (letters.size() >= 2 && IsState(letters[0]) && IsSymbol(letters.substr(1))) {
    keys.push_back(letters.substr(1) + mass + letters[0]);
  }
  return keys;
}

std::optional<std::string> MatchNuclideName(std::span<const std::string> names,
                                            std::string_view written) {
  const std::string wanted = TrimmedNuclideName(written);
  // Without this, blank text would equal a blank entry of the list.
  if (wanted.empty()) return std::nullopt;
  for (const std::string& name : names) {
    if (EqualsIgnoringAsciiCase(TrimmedNuclideName(name), wanted)) {
      return TrimmedNuclideName(name);
    }
  }
  // Each reading in turn, the most likely first: "99mo" is Mo-99 where the index has it.
  for (const std::string& key : NuclideNameKeys(wanted)) {
    for (const std::string& name : names) {
      const auto name_keys = NuclideNameKeys(name);
      // A name written symbol first has one key at most, so its first key is the whole comparison.
      // The emptiness test must precede front(), which needs an element.
      if (!name_keys.empty() && name_keys.front() == key) return TrimmedNuclideName(name);
    }
  }
  return std::nullopt;
}

std::vector<std::string> NearestNuclideNames(std::span<const std::string> names,
                                             std::string_view written) {
  std::vector<std::string> keys;
  std::vector<std::string> shown;
  keys.reserve(names.size());
  for (const std::string& name : names) {
    // Entry i of both lists comes from the same name: one is compared, the other is shown to the
    // user.
    keys.push_back(SuggestionKey(name));
    shown.push_back(TrimmedNuclideName(name));
  }
  return NearestNames(keys, shown, SuggestionKey(TrimmedNuclideName(written)));
}

std::string NearestNuclidesText(std::span<const std::string> names, std::string_view written) {
  const auto nearest = NearestNuclideNames(names, written);
  // The empty text lets UnknownNuclideText append the result without a test.
  if (nearest.empty()) return {};
  return " (did you mean " + NameChoiceText(nearest) + "?)";
}

std::string UnknownNuclideText(std::string_view written, std::span<const std::string> names,
                               std::string_view source) {
  std::string text = "no nuclide '";
  text += ShownValue(written);
  text += "' in ";
  text += source;
  text += NearestNuclidesText(names, written);
  return text;
}

std::string_view NuclideNameHelp() {
  return "A nuclide is written as the data files name it (Cs-137, Tc-99m) or as people write it: "
         "in any letter case, with or without the hyphen, the mass number after or before the "
         "symbol "
         "(cs137, CS-137, 137Cs, tc99m, 99mTc); a name the data do not have is answered with the "
         "nearest names they have.";
}

std::vector<std::string> IndexNuclideNames(const NuclideIndex& index) {
  std::vector<std::string> names;
  for (const NuclideRecord& record : index.AllRecords()) {
    names.push_back(TrimmedNuclideName(record.NuclideName));
  }
  return names;
}

int FindIndexNuclide(const NuclideIndex& index, std::string_view written, NuclideRecord* found) {
  // The name as the index writes it is found by the index's own search.
  if (const int n = index.FindNuclideIgnoringCase(written, found); n != 0) return n;
  const auto keys = NuclideNameKeys(written);
  if (keys.empty()) return 0;
  const std::vector<NuclideRecord> records = index.AllRecords();
  // Turns a position in the list into a record number, counting the list from the header's first
  // record: with FirstRecord 2, position 0 is record 2. The floor of 1 keeps a match apart from
  // the 0 that means none.
  const int first = std::max(index.ReadHeader().FirstRecord, 1);
  for (const std::string& key : keys) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto name_keys = NuclideNameKeys(records[i].NuclideName);
      if (name_keys.empty() || name_keys.front() != key) continue;
      if (found) *found = records[i];
      return first + static_cast<int>(i);
    }
  }
  return 0;
}

std::string UnknownIndexNuclideText(const NuclideIndex& index, std::string_view written) {
  return UnknownNuclideText(written, IndexNuclideNames(index), "DATA/RADIKON.NDX");
}

}  // namespace radikon
