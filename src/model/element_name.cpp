/*
 * Resolves a written element to its atomic number, by symbol for up to two characters and by name
 * for longer text, and ranks element names for suggestions. Blanks are trimmed first, so they do
 * not affect that choice.
 */
#include "model/element_name.h"

#include <array>

#include "data/ascii.h"
#include "data/elements.h"
#include "data/text_clean.h"
#include "model/nearest_names.h"

namespace radikon {

namespace {

struct OtherSpelling {
  std::string_view name;
  int z;
};

// The screen writes these elements as American English does (and sulphur as British English
// does); the other spelling is as common in the field and finds them too.
constexpr std::array<OtherSpelling, 3> kOtherSpellings = {{
    {"aluminium", 13},
    {"sulfur", 16},
    {"caesium", 55},
}};

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string NameOf(int z) {
  return Trim(ElementName(z));
}

}  // namespace

int ElementOfWritten(std::string_view written) {
  const std::string text = Trimmed(written);
  if (text.empty()) return 0;
  // Text this short is never tried as a name; an unknown symbol gives 0 at once.
  if (text.size() <= 2) {
    const std::string key = ElementKeyFromSymbol(text);
    return key.empty() ? 0 : AtomicNumber(key);
  }
  for (int z = 1; z <= kElementCount; ++z) {
    if (EqualsIgnoringAsciiCase(NameOf(z), text)) return z;
  }
  for (const OtherSpelling& other : kOtherSpellings) {
    if (EqualsIgnoringAsciiCase(other.name, text)) return other.z;
  }
  return 0;
}

std::vector<std::string> NearestElements(std::string_view written) {
  std::vector<std::string> keys;
  std::vector<std::string> shown;
  // Pushes one entry to each list, so a key and its shown form keep the same index.
  const auto add = [&](std::string_view key, int z) {
    keys.emplace_back(key);
    std::string name(key);
    // The other spellings are stored in lower case and need the capital.
    if (!name.empty()) name[0] = AsciiUpper(name[0]);
    name += " (";
    name += Trim(ElementSymbol(z));
    name += ')';
    // A one-letter symbol written with a dash, as "H-", is shown as "(H)".
    std::erase(name, '-');
    shown.push_back(std::move(name));
  };
  for (int z = 1; z <= kElementCount; ++z) add(NameOf(z), z);
  // Lets a misspelt "caesium" find its own spelling as well as the screen's.
  for (const OtherSpelling& other : kOtherSpellings) add(other.name, other.z);
  return NearestNames(keys, shown, Trimmed(written));
}

}  // namespace radikon
