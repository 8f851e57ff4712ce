// Elements by their symbols and names, in either spelling.
#include "model/element_name.h"

#include <gtest/gtest.h>

#include <string>

#include "data/elements.h"
#include "data/text_clean.h"

namespace radikon {
namespace {

// Blanks around the text are ignored but not inside it, so " cesium " gives 55 and "C s" gives 0.
// A nuclide name such as "Cs-137" is no element, and Rf, just after Lr (103), is not known.
TEST(ElementOfWrittenTest, SymbolsAndNamesInAnyLetterCase) {
  const struct {
    const char* written;
    int z;  // 0: none
  } cases[] = {
      {"Cs", 55},        {"cs", 55},          {"CS", 55},       {"cesium", 55},
      {"Caesium", 55},   {"CESIUM", 55},      {" cesium ", 55}, {"H", 1},
      {"h", 1},          {"H-", 1},           {"hydrogen", 1},  {"Aluminum", 13},
      {"aluminium", 13}, {"Sulphur", 16},     {"sulfur", 16},   {"Tin", 50},
      {"Lr", 103},       {"lawrencium", 103}, {"Xx", 0},        {"", 0},
      {"cesum", 0},      {"Cs-137", 0},       {"Rf", 0},        {"C s", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementOfWritten(c.written), c.z) << c.written;
  // Every element by its own name and symbol as the screen writes them.
  for (int z = 1; z <= kElementCount; ++z) {
    EXPECT_EQ(ElementOfWritten(Trim(ElementName(z))), z) << z;
    std::string symbol(ElementSymbol(z));
    // One-letter symbols may be stored with a trailing dash, as "H-"; dropping it checks the bare
    // letter.
    if (symbol.ends_with('-')) symbol.pop_back();
    EXPECT_EQ(ElementOfWritten(symbol), z) << symbol;
  }
}

TEST(ElementOfWrittenTest, AnUnknownNameSuggestsTheNearest) {
  // The whole list is compared, so order counts: Cesium is one inserted letter away, Cerium and
  // Caesium two edits each.
  EXPECT_EQ(NearestElements("cesum"),
            (std::vector<std::string>{"Cesium (Cs)", "Cerium (Ce)", "Caesium (Cs)"}));
  EXPECT_EQ(NearestElements("Sulfer").front(), "Sulfur (S)");
  EXPECT_EQ(NearestElements("hydrogn"), (std::vector<std::string>{"Hydrogen (H)"}));
  // A text close to no element gives an empty list, not a far-fetched guess.
  EXPECT_TRUE(NearestElements("qqqqqqqq").empty());
}

}  // namespace
}  // namespace radikon
