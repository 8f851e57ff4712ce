// Nuclide names in every way users write them, found in the lists of names the data give.
#include "model/nuclide_name.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture/fixture_root.h"

namespace radikon {
namespace {

// Names as an index lists them, the stored blanks kept; Mo-99 and an O-99m (not a real nuclide)
// stand for two readings of one spelling.
const std::vector<std::string> kNames = {
    "Ag-108m", "Bi-212n", "C-14   ", "Cs-134 ", "Cs-137 ", "H-3    ", "I-131  ",
    "Mo-99  ", "O-99m  ", "Tc-99  ", "Tc-99m ", "U-235  ", "U-235m ",
};

TEST(NuclideSpellingTest, EverySpellingFindsTheIndexName) {
  const struct {
    const char* written;
    const char* name;  // empty: none
  } cases[] = {
      {"Cs-137", "Cs-137"},
      {"cs137", "Cs-137"},
      {"Cs137", "Cs-137"},
      {"CS-137", "Cs-137"},
      {"cs 137", "Cs-137"},
      {" Cs-137 ", "Cs-137"},
      {"137Cs", "Cs-137"},
      {"137cs", "Cs-137"},
      {"137-Cs", "Cs-137"},
      {"Tc-99m", "Tc-99m"},
      {"tc99m", "Tc-99m"},
      {"TC-99M", "Tc-99m"},
      {"99mTc", "Tc-99m"},
      {"99m-Tc", "Tc-99m"},
      {"tc99", "Tc-99"},
      {"99Tc", "Tc-99"},
      {"h3", "H-3"},
      {"3H", "H-3"},
      {"C14", "C-14"},
      {"108mAg", "Ag-108m"},
      {"Bi212n", "Bi-212n"},
      {"235mU", "U-235m"},
      {"U235", "U-235"},
      // The mass number first reads the letters as a symbol before a metastable letter and
      // symbol: Mo-99, not O-99m, though both are in the list.
      {"99Mo", "Mo-99"},
      {"99mo", "Mo-99"},
      {"99mO", "Mo-99"},
      // Nothing else is taken for a name.
      {"Cs-13", ""},
      {"Cs-1377", ""},
      {"Cs-137x", ""},
      {"Cs-137mm", ""},
      {"Xx-137", ""},
      {"137", ""},
      {"Cs", ""},
      {"", ""},
      {"Cs/137", ""},
      {"Cs-137;", ""},
  };
  for (const auto& c : cases) {
    const auto found = MatchNuclideName(kNames, c.written);
    if (*c.name == '\0') {
      EXPECT_FALSE(found) << c.written << " -> " << found.value_or("");
    } else {
      ASSERT_TRUE(found) << c.written;
      EXPECT_EQ(*found, c.name) << c.written;
    }
  }
}

TEST(NuclideSpellingTest, KeysAreTheSameForEverySpellingOfOneNuclide) {
  const std::vector<std::string> cs137 = {"cs137"};
  for (const char* written : {"Cs-137", "cs137", "137Cs", "CS 137", "137-cs"}) {
    EXPECT_EQ(NuclideNameKeys(written), cs137) << written;
  }
  // Written mass number first, "99mo" has two readings, the likelier first.
  EXPECT_EQ(NuclideNameKeys("99mo"), (std::vector<std::string>{"mo99", "o99m"}));
  EXPECT_EQ(NuclideNameKeys("99mtc"), (std::vector<std::string>{"tc99m"}));
  EXPECT_TRUE(NuclideNameKeys("Xx-1").empty());
  EXPECT_TRUE(NuclideNameKeys("Cs-137q").empty());
}

TEST(NuclideSpellingTest, AnUnknownNameSuggestsTheNearestNames) {
  const struct {
    const char* written;
    const char* said;
  } cases[] = {
      // Nearest first; equally near in the list's order.
      {"Cs-1377", "no nuclide 'Cs-1377' in the list (did you mean Cs-137 or Cs-134?)"},
      {"cs-173", "no nuclide 'cs-173' in the list (did you mean Cs-134 or Cs-137?)"},
      {"Tc-99x", "no nuclide 'Tc-99x' in the list (did you mean Tc-99 or Tc-99m?)"},
      {"1311", "no nuclide '1311' in the list (did you mean I-131?)"},
      {"Xx-999", "no nuclide 'Xx-999' in the list"},
      {"Cs\x1b[2J", "no nuclide 'Cs\\x1b[2J' in the list"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnknownNuclideText(c.written, kNames, "the list"), c.said) << c.written;
  }
}

TEST(NuclideSpellingTest, TheIndexIsSearchedByEverySpelling) {
  testing::RecordFileBuilder b(102);
  b.Add().SetRight(0, 4, "2").SetRight(4, 4, std::to_string(kNames.size() + 1));
  for (const auto& name : kNames) b.Add().Set(0, name).Set(7, "info");
  const NuclideIndex index(
      std::make_unique<RecordFile>(MemorySource(b.Bytes()), kIndexFile.record_length));
  for (const char* written : {"Tc-99m", "tc99m", "99mTc", "TC-99M"}) {
    NuclideRecord record;
    EXPECT_EQ(FindIndexNuclide(index, written, &record), 12) << written;
    EXPECT_EQ(record.NuclideName, "Tc-99m ") << written;
  }
  EXPECT_EQ(FindIndexNuclide(index, "Tc-98"), 0);
  EXPECT_EQ(IndexNuclideNames(index).front(), "Ag-108m");
  EXPECT_EQ(UnknownIndexNuclideText(index, "Cs-1370"),
            "no nuclide 'Cs-1370' in DATA/RADIKON.NDX (did you mean Cs-137 or Cs-134?)");
}

}  // namespace
}  // namespace radikon
