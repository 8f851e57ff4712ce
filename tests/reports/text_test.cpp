/*
 * Pins down string helpers by example: capitalising, trimming, replacing bars, filling and padding
 * to a width. Each case compares one call's result with a literal, so the tests share no state and
 * can run in any order.
 */
#include "reports/text.h"

#include <gtest/gtest.h>

namespace radikon {
namespace {

TEST(ProperCaseTest, CapitalisesAfterEveryNonLetter) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"THYROID", "Thyroid"},
      {"LLI WALL", "Lli Wall"},
      {"bone_sur", "Bone_Sur"},
      {"R_MARROW", "R_Marrow"},
      {"ET1", "Et1"},
      {"st wall", "St Wall"},
      {"1ABC", "1Abc"},
      {"(LUNG)", "(Lung)"},
      {"ET-AI", "Et-Ai"},
      {"", ""},
      {"  ", "  "},
      {"E", "E"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProperCase(c.in), c.out) << c.in;
}

TEST(TrimTest, RemovesSpacesOnly) {
  EXPECT_EQ(Trim("  Cs-137 "), "Cs-137");
  // A tab counts as content, so it stays at both ends.
  EXPECT_EQ(Trim("\tA\t"), "\tA\t");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(TrimRight(" A  "), " A");
  EXPECT_EQ(TrimLeft(" A  "), "A  ");
}

TEST(BarReplacementTest, TurnsBarsIntoSpaces) {
  EXPECT_EQ(ReplaceBars("BLADDER|WALL"), "BLADDER WALL");
  EXPECT_EQ(Trim(ReplaceBars(" || |  ")), "");
  EXPECT_EQ(ReplaceBars("|A|"), " A ");
}

TEST(FillTest, SpacesDashesAndPadding) {
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(-1), "");
  EXPECT_EQ(Dashes(4), "----");
  EXPECT_EQ(PadRight("Lung", 9), "Lung     ");
  // The width is exact: ten characters padded to nine lose the last one.
  EXPECT_EQ(PadRight("Esophagus1", 9), "Esophagus");
}

}  // namespace
}  // namespace radikon
