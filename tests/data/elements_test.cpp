/*
 * Checks the element lookups from several sides: atomic number to two-character key and back,
 * screen names, symbols as typed, which elements have data, and the default absorption type. The
 * loops run from 1 to kElementCount and take their keys from ElementSymbol, so its results feed
 * the checks of the other lookups. A one-letter symbol carries '-' as its second character, which
 * makes a key equal to the first two characters of a nuclide name: H-3 begins with H-, Cs-137 with
 * Cs.
 */
#include "data/elements.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "data/default_absorption.h"
#include "data/nuclide_index.h"

namespace radikon {
namespace {

TEST(ElementSymbolTest, KeysByAtomicNumber) {
  const struct {
    int z;
    const char* key;
  } cases[] = {
      {1, "H-"},   {2, "He"},   {5, "B-"},  {6, "C-"},  {43, "Tc"},
      {44, "Ru"},  {53, "I-"},  {55, "Cs"}, {92, "U-"}, {94, "Pu"},
      {102, "No"}, {103, "Lr"}, {0, ""},    {-1, ""},   {104, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementSymbol(c.z), c.key) << c.z;
}

TEST(ElementSymbolTest, EveryKeyIsWellFormedAndLeadsBackToItsNumber) {
  for (int z = 1; z <= kElementCount; ++z) {
    const std::string key(ElementSymbol(z));
    ASSERT_EQ(key.size(), 2u) << z;
    // The casts matter: isupper and islower are undefined for a negative char other than EOF.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(key[0]))) << key;
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(key[1])) || key[1] == '-') << key;
    EXPECT_EQ(AtomicNumber(key), z) << key;
    // Characters after the second are ignored, so H- becomes H--123m here and still gives 1.
    EXPECT_EQ(AtomicNumber(key + "-123m"), z) << key;
    EXPECT_EQ(ElementKeyFromSymbol(key[1] == '-' ? key.substr(0, 1) : key), key);
  }
}

TEST(AtomicNumberTest, ReadsTheFirstTwoCharacters) {
  const struct {
    const char* name;
    int z;
  } cases[] = {
      {"U-235", 92},
      {"U-238  ", 92},
      {"Cs", 55},
      {"Cs-137 ", 55},
      {"H-3", 1},
      {"He-3", 2},
      {"I-131", 53},
      {"Lr-262", 103},
      // Not a key: the lookup has always answered 1.
      {"Xx", 1},
      {"cs-137", 1},
      {"", 1},
      {"  ", 1},
  };
  // The fallback 1 is also hydrogen's number, so the result alone cannot tell an unknown name from
  // H-.
  for (const auto& c : cases) EXPECT_EQ(AtomicNumber(c.name), c.z) << '"' << c.name << '"';
}

TEST(ElementHasDataTest, NinetySevenElementsAllButSix) {
  const std::set<std::string> without = {"He", "Li", "B-", "Md", "No", "Lr"};
  int with_data = 0;
  for (int z = 1; z <= kElementCount; ++z) {
    const std::string key(ElementSymbol(z));
    EXPECT_EQ(ElementHasData(key), without.count(key) == 0) << key;
    if (ElementHasData(key)) ++with_data;
  }
  // The 103 elements less the six in the set leave 97.
  EXPECT_EQ(with_data, 97);
  EXPECT_TRUE(ElementHasData("H-"));
  EXPECT_FALSE(ElementHasData("He"));
  EXPECT_FALSE(ElementHasData("cs"));
  EXPECT_FALSE(ElementHasData(""));
}

TEST(ElementHasDataTest, KeyListIsSortedAndMatchesTheLookup) {
  const std::string_view keys = DataElementKeys();
  ASSERT_EQ(keys.size(), 2u * 97u);
  for (std::size_t p = 0; p < keys.size(); p += 2) {
    const std::string_view key = keys.substr(p, 2);
    EXPECT_TRUE(ElementHasData(key)) << key;
    // A key unknown to AtomicNumber would give 1 and come back as H-, so this comparison exposes
    // it.
    EXPECT_EQ(ElementSymbol(AtomicNumber(key)), key);
    if (p > 0) {
      // Strictly less, so a key listed twice fails just as one out of order does.
      EXPECT_LT(CompareNames(keys.substr(p - 2, 2), key), 0) << key;
    }
  }
}

TEST(ElementNameTest, NamesAsShownOnScreen) {
  const struct {
    int z;
    const char* name;
  } cases[] = {
      {1, "Hydrogen"},     {2, "Helium"},  {13, "Aluminum"}, {16, "Sulphur"}, {43, "Technetium"},
      {44, "Ruthenium"},   {55, "Cesium"}, {56, "Barium"},   {92, "Uranium"}, {94, "Plutonium"},
      {103, "Lawrencium"}, {0, ""},        {104, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementName(c.z), c.name) << c.z;
  for (int z = 1; z <= kElementCount; ++z) EXPECT_FALSE(ElementName(z).empty()) << z;
}

TEST(ElementKeyFromSymbolTest, AcceptsSymbolsAsUsersTypeThem) {
  const struct {
    const char* typed;
    const char* key;
  } cases[] = {
      {"cs", "Cs"}, {"CS", "Cs"}, {"Cs", "Cs"}, {"cS", "Cs"}, {"h", "H-"}, {"H", "H-"},
      {"h-", "H-"}, {"u", "U-"},  {"b", "B-"},  {"lr", "Lr"}, {"Xx", ""},  {"", ""},
      {"e", ""},    {"Cs-", ""},  {"-", ""},    {"1", ""},    {"eB", ""},
  };
  for (const auto& c : cases) {
    // Case is ignored but length is not: h- is a full key and passes, while Cs- has three
    // characters and gives nothing.
    EXPECT_EQ(ElementKeyFromSymbol(c.typed), c.key) << '"' << c.typed << '"';
  }
}

TEST(DefaultAbsorptionTypeTest, EveryElementOfTheTableAndNoOther) {
  const std::map<std::string, char> table = {
      {"H-", 'M'}, {"C-", 'M'}, {"Na", 'F'}, {"S-", 'M'}, {"K-", 'F'}, {"Ca", 'M'}, {"Fe", 'M'},
      {"Co", 'M'}, {"Zn", 'M'}, {"As", 'M'}, {"Se", 'F'}, {"Rb", 'F'}, {"Sr", 'M'}, {"Zr", 'M'},
      {"Nb", 'M'}, {"Mo", 'M'}, {"Ru", 'M'}, {"Ag", 'M'}, {"Sb", 'M'}, {"Te", 'M'}, {"I-", 'F'},
      {"Cs", 'F'}, {"Ce", 'M'}, {"Sm", 'M'}, {"Eu", 'M'}, {"Tb", 'M'}, {"Dy", 'M'}, {"Ho", 'M'},
      {"Er", 'M'}, {"Tm", 'M'}, {"W-", 'F'}, {"Pt", 'F'}, {"Tl", 'F'}, {"Pb", 'M'}, {"Fr", 'F'},
      {"Ra", 'M'}, {"Th", 'S'}, {"U-", 'M'}, {"Np", 'M'}, {"Pu", 'M'}, {"Am", 'M'}, {"Cm", 'M'},
      {"Bk", 'M'}, {"Cf", 'F'}, {"Es", 'M'}, {"Fm", 'M'},
  };
  // A map silently drops a repeated key, so the size check catches an element entered twice above.
  ASSERT_EQ(table.size(), 46u);
  for (int z = 1; z <= kElementCount; ++z) {
    const std::string key(ElementSymbol(z));
    const auto it = table.find(key);
    // The suffix turns the key into a nuclide name; an element absent from the table must give a
    // blank.
    EXPECT_EQ(DefaultAbsorptionType(key + "-99"), it == table.end() ? ' ' : it->second) << key;
  }
}

TEST(DefaultAbsorptionTypeTest, NuclideNamesAsStored) {
  const struct {
    const char* name;
    char type;
  } cases[] = {
      {"Cs-137 ", 'F'}, {"Pu-239 ", 'M'}, {"Th-232 ", 'S'}, {"H-3    ", 'M'}, {"Rb-86  ", 'F'},
      {"Ru-106 ", 'M'}, {"Tc-99  ", ' '}, {"Tc-99m ", ' '}, {"He-3   ", ' '}, {"Rn-222 ", ' '},
      {"I-131  ", 'F'}, {"Cs", 'F'},      {"cs-137 ", ' '}, {"CS-137 ", ' '}, {"h-3", ' '},
      {"C", ' '},       {"", ' '},
  };
  for (const auto& c : cases) {
    // Case must match here. AtomicNumber answers 1 for cs-137, and the expected blank shows that
    // hydrogen's M does not come through that fallback. A lone C is blank too, since the key is
    // C-.
    EXPECT_EQ(DefaultAbsorptionType(c.name), c.type) << '"' << c.name << '"';
  }
}

}  // namespace
}  // namespace radikon
