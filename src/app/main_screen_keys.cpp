#include "app/main_screen_keys.h"

#include <algorithm>

#include "data/ascii.h"
#include "data/elements.h"
#include "data/text_clean.h"
#include "model/element_name.h"
#include "model/nuclide_name.h"
#include "platform/console.h"
#include "platform/periodic_grid.h"

namespace radikon {

namespace {

constexpr int kButtons = 5;
constexpr int kLastElementRow = 9;

// The grid column a button stands over, for moving between the buttons and the table.
int ColumnOfButton(int button) {
  return 1 + (button - 1) * 4;
}
int ButtonOfColumn(int column) {
  return std::clamp((column + 1) / 4 + 1, 1, kButtons);
}

bool Occupied(int row, int column) {
  if (row == kMenuRow) return column >= 1 && column <= kButtons;
  return ElementAtGrid(row, column) != 0;
}

// The occupied cell of `row` nearest to `column`, 0 when the row is empty.
int NearestInRow(int row, int column) {
  if (row == kMenuRow) return ButtonOfColumn(column);
  for (int distance = 0; distance < 18; ++distance) {
    if (Occupied(row, column - distance)) return column - distance;
    if (Occupied(row, column + distance)) return column + distance;
  }
  return 0;
}

// Rows in picture order: the table's, then the menu.
int NextRow(int row, int step) {
  if (step > 0) return row == kLastElementRow ? kMenuRow : (row == kMenuRow ? 0 : row + 1);
  return row == kMenuRow ? kLastElementRow : row - 1;
}

// The letters and digits of a name, in lower case: "Tc-99m " and "tc99M" both give "tc99m".
std::string Folded(std::string_view text) {
  std::string folded;
  for (const char c : text) {
    if (IsAsciiLetterOrDigit(c)) folded += AsciiLower(c);
  }
  return folded;
}

// "137cs" of "cs137", "99mtc" of "tc99m": a folded name with its mass number first.
std::string MassFirst(std::string_view folded) {
  const std::size_t digit = folded.find_first_of("0123456789");
  if (digit == std::string_view::npos) return std::string(folded);
  std::string mass_first(folded.substr(digit));
  mass_first += folded.substr(0, digit);
  return mass_first;
}

}  // namespace

GridFocus FocusOfElement(int z) {
  for (int row = 1; row <= kLastElementRow; ++row) {
    for (int column = 1; column <= 18; ++column) {
      if (ElementAtGrid(row, column) == z) return GridFocus{row, column};
    }
  }
  return GridFocus{};
}

GridFocus MoveFocus(GridFocus from, int key) {
  if (from.row == 0) return GridFocus{1, 1};
  GridFocus to = from;
  switch (key) {
    case kKeyLeft:
    case kKeyRight: {
      const int step = key == kKeyRight ? 1 : -1;
      const int last = from.row == kMenuRow ? kButtons : 18;
      for (int column = from.column + step; column >= 1 && column <= last; column += step) {
        if (Occupied(from.row, column)) return GridFocus{from.row, column};
      }
      return from;
    }
    case kKeyUp:
    case kKeyDown: {
      const int step = key == kKeyDown ? 1 : -1;
      const int column = from.row == kMenuRow ? ColumnOfButton(from.column) : from.column;
      for (int row = NextRow(from.row, step); row >= 1; row = NextRow(row, step)) {
        const int found = NearestInRow(row, column);
        if (found != 0) return GridFocus{row, found};
      }
      return from;
    }
    default:
      return to;
  }
}

TypedMatch MatchTyped(std::string_view typed, const NuclideIndex& index) {
  TypedMatch match;
  const std::string folded = Folded(typed);
  if (folded.empty()) return match;
  std::vector<std::string> names;
  for (const NuclideRecord& record : index.AllRecords()) {
    names.push_back(TrimmedNuclideName(record.NuclideName));
    const std::string name = Folded(record.NuclideName);
    if (name.starts_with(folded) || MassFirst(name).starts_with(folded)) {
      match.begins_a_nuclide = true;
    }
  }
  // A nuclide as the commands read its name: "cs137", "137Cs", "99mTc".
  if (const auto name = MatchNuclideName(names, typed)) {
    match.nuclide = *name;
    match.z = AtomicNumber(*name);
    return match;
  }
  // An element by its symbol or its name ("cs", "cesium", "caesium").
  if (const int z = ElementOfWritten(typed); z != 0) {
    match.z = z;
    match.names_element = true;
    return match;
  }
  // The symbol the text begins with: two letters when they make one, else one.
  std::size_t letters = 0;
  while (letters < folded.size() && IsAsciiLetter(folded[letters])) {
    ++letters;
  }
  if (letters > 2) return match;
  for (std::size_t n = letters; n >= 1; --n) {
    const std::string key = ElementKeyFromSymbol(folded.substr(0, n));
    if (!key.empty()) {
      match.z = AtomicNumber(key);
      break;
    }
  }
  return match;
}

std::string SearchStatusText(std::string_view typed, const TypedMatch& match) {
  std::string text = "Find: ";
  text += typed;
  text += "_";
  // Nothing typed yet, or the start of a name written mass number first ("137" of 137Cs), names
  // nothing, and is not yet a search that failed.
  const bool nothing_yet = match.z == 0 && match.nuclide.empty() && match.begins_a_nuclide;
  if (Folded(typed).empty() || nothing_yet) return text;
  text += "   ";
  if (!match.nuclide.empty()) {
    text += "Enter: the data sets of ";
    text += match.nuclide;
  } else if (match.z != 0) {
    text += Trim(ElementName(match.z));
    if (!ElementHasData(ElementSymbol(match.z))) {
      text += " (no data)";
    } else if (!match.begins_a_nuclide && !match.names_element) {
      text += ": no radionuclide of that name in the data";
    } else {
      text += ": Enter lists its radionuclides";
    }
  } else {
    text += "no element or radionuclide of that name";
  }
  return text;
}

}  // namespace radikon
