#include "app/main_screen_keys.h"

#include <gtest/gtest.h>

#include "data/elements.h"
#include "fixture/fixture_root.h"
#include "platform/console.h"
#include "platform/periodic_grid.h"

namespace radikon {
namespace {

TEST(MainScreenKeysTest, ArrowsMoveOverElementsAndButtons) {
  struct Case {
    GridFocus from;
    int key;
    GridFocus to;
  };
  const Case cases[] = {
      {{0, 0}, kKeyRight, {1, 1}},  // nothing yet: hydrogen first
      {{0, 0}, kKeyUp, {1, 1}},
      {{1, 1}, kKeyRight, {1, 18}},   // over the gap to helium
      {{1, 18}, kKeyRight, {1, 18}},  // the edge holds
      {{1, 1}, kKeyLeft, {1, 1}},
      {{1, 1}, kKeyUp, {1, 1}},
      {{1, 18}, kKeyDown, {2, 18}},        // He -> Ne
      {{2, 3 + 10}, kKeyUp, {1, 18}},      // B: nearest in row 1 is He (5 away) not H (12)
      {{6, 1}, kKeyDown, {7, 1}},          // Cs -> Fr
      {{7, 5}, kKeyDown, {8, 5}},          // (nothing at 7,5) -> Ce
      {{7, 1}, kKeyDown, {8, 5}},          // Fr -> the nearest lanthanide
      {{9, 18}, kKeyDown, {kMenuRow, 5}},  // Lr -> the last button
      {{9, 5}, kKeyDown, {kMenuRow, 2}},
      {{kMenuRow, 1}, kKeyDown, {kMenuRow, 1}},  // the bottom holds
      {{kMenuRow, 2}, kKeyRight, {kMenuRow, 3}},
      {{kMenuRow, 5}, kKeyRight, {kMenuRow, 5}},
      {{kMenuRow, 1}, kKeyUp, {9, 5}},  // to the actinides' nearest
      {{kMenuRow, 5}, kKeyUp, {9, 17}},
  };
  for (const Case& c : cases) {
    const GridFocus to = MoveFocus(c.from, c.key);
    EXPECT_EQ(to, c.to) << c.from.row << "," << c.from.column << " key " << c.key << " gave "
                        << to.row << "," << to.column;
  }
  // Every element can be reached from hydrogen with the arrows, and every place reached is one.
  int reached = 0;
  for (int z = 1; z <= kElementCount; ++z) {
    const GridFocus target = FocusOfElement(z);
    ASSERT_NE(target.row, 0) << z;
    GridFocus at{1, 1};
    for (int step = 0; step < 40 && at.row != target.row; ++step) {
      at = MoveFocus(at, at.row < target.row ? kKeyDown : kKeyUp);
    }
    for (int step = 0; step < 40 && !(at == target); ++step) {
      at = MoveFocus(at, at.column < target.column ? kKeyRight : kKeyLeft);
    }
    reached += at == target;
    EXPECT_EQ(at, target) << z;
  }
  EXPECT_EQ(reached, kElementCount);
}

TEST(MainScreenKeysTest, TypedSymbolsAndNuclideNamesFindTheirElement) {
  testing::TempDir dir;
  testing::WriteFixtureRoot(dir.Path());
  std::string problem;
  const auto index = OpenNuclideIndex(DataRoot(dir.Path()), &problem);
  ASSERT_TRUE(index) << problem;
  struct Case {
    const char* typed;
    int z;
    const char* nuclide;
    bool begins;
  };
  const Case cases[] = {
      {"c", 6, "", true},  // carbon, while "cs" is still to come
      {"cs", 55, "", true},
      {"CS", 55, "", true},
      {"Cs-137", 55, "Cs-137", false},
      {"cs137", 55, "Cs-137", false},
      {"CS 137", 55, "Cs-137", false},
      {"cs13", 55, "", true},
      {"cs999", 55, "", false},  // the element, but no such nuclide
      {"tc99m", 43, "Tc-99m", false},
      {"137Cs", 55, "Cs-137", false},  // as every command reads a name
      {"137c", 0, "", true},           // on its way to 137Cs
      {"99mTc", 43, "Tc-99m", false},
      {"cesium", 55, "", false},
      {"Caesium", 55, "", false},
      {"hydrogen", 1, "", false},
      {"Tc-99", 43, "Tc-99", false},
      {"h", 1, "", true},
      {"he", 2, "", false},  // helium has no data in the index
      {"xx", 0, "", false},
      {"q", 0, "", false},
      {"", 0, "", false},
      {"137", 0, "", true},  // the start of 137Cs
  };
  for (const Case& c : cases) {
    const TypedMatch match = MatchTyped(c.typed, *index);
    EXPECT_EQ(match.z, c.z) << c.typed;
    EXPECT_EQ(match.nuclide, c.nuclide) << c.typed;
    if (match.nuclide.empty()) {
      EXPECT_EQ(match.begins_a_nuclide, c.begins) << c.typed;
    }
  }
  EXPECT_NE(SearchStatusText("cs137", MatchTyped("cs137", *index)).find("Cs-137"),
            std::string::npos);
  EXPECT_NE(SearchStatusText("cs999", MatchTyped("cs999", *index)).find("no radionuclide"),
            std::string::npos);
  EXPECT_NE(SearchStatusText("xx", MatchTyped("xx", *index)).find("no element"), std::string::npos);
  // An element's name finds it as its symbol does.
  EXPECT_EQ(SearchStatusText("cesium", MatchTyped("cesium", *index)),
            "Find: cesium_   Cesium: Enter lists its radionuclides");
  // The start of a name written mass number first is not yet a search that failed.
  EXPECT_EQ(SearchStatusText("137", MatchTyped("137", *index)), "Find: 137_");
  // Nothing typed yet (after "/") says nothing of what it finds.
  EXPECT_EQ(SearchStatusText("", MatchTyped("", *index)), "Find: _");
}

}  // namespace
}  // namespace radikon
