/*
 * Checks the parts of a "did you mean" hint: the edit distance between two names, the choice of
 * names near enough to a mistyped one, and the joining of those names into a phrase. The choice is
 * limited by a reach that depends on length and by an optional count.
 */
#include "model/nearest_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace radikon {
namespace {

TEST(NearestNamesTest, EditDistanceCountsEachSlipOnceWhateverTheCase) {
  // Swapped neighbours cost two, as two replaced letters: "specturm" against "spectrum". Letter
  // case costs nothing.
  const struct {
    const char* a;
    const char* b;
    std::size_t distance;
  } cases[] = {
      {"", "", 0},
      {"abc", "", 3},
      {"", "abc", 3},
      {"spectrum", "specturm", 2},
      {"Cs-137", "cs-137", 0},
      {"kitten", "sitting", 3},
      {"dose", "decay", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    // The distance must be the same with the arguments exchanged.
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

TEST(NearestNamesTest, NearestFirstWithinASlipsReach) {
  const std::vector<std::string> names = {"deposition", "dose", "decay", "spectrum"};
  // Two edits are still within reach for a name of this length.
  EXPECT_EQ(NearestNames(names, names, "specturm"), (std::vector<std::string>{"spectrum"}));
  EXPECT_EQ(NearestNames(names, names, "dos"), (std::vector<std::string>{"dose"}));
  EXPECT_EQ(NearestNames(names, names, "deca"), (std::vector<std::string>{"decay"}));
  // Equally near: in the order given.
  const std::vector<std::string> two = {"ab2", "ab1"};
  EXPECT_EQ(NearestNames(two, two, "ab"), (std::vector<std::string>{"ab2", "ab1"}));
  EXPECT_TRUE(NearestNames(names, names, "histogram").empty());
  // Short names: one slip, not two.
  const std::vector<std::string> short_names = {"h3", "c14"};
  // "h4" is one edit from "h3" but two from "c14", so only the first is offered.
  EXPECT_EQ(NearestNames(short_names, short_names, "h4"), (std::vector<std::string>{"h3"}));
  // "q" is two edits from "h3", one replaced and one added, which is already too far.
  EXPECT_TRUE(NearestNames(short_names, short_names, "q").empty());
  const std::vector<std::string> keys = {"a1", "a2", "a3", "a4"};
  // All four keys are one edit from "a", so the last argument alone cuts the result to two.
  EXPECT_EQ(NearestNames(keys, keys, "a", 2).size(), 2u);
  // What is compared and what is returned run in parallel.
  EXPECT_EQ(
      NearestNames(std::vector<std::string>{"cs137"}, std::vector<std::string>{"Cs-137"}, "cs1377"),
      (std::vector<std::string>{"Cs-137"}));
}

TEST(NearestNamesTest, ChoicesReadAsASentence) {
  EXPECT_EQ(NameChoiceText(std::vector<std::string>{}), "");
  EXPECT_EQ(NameChoiceText(std::vector<std::string>{"a"}), "a");
  EXPECT_EQ(NameChoiceText(std::vector<std::string>{"a", "b"}), "a or b");
  // The joining word stands only before the last name, with commas before that; "or" is used when
  // none is given.
  EXPECT_EQ(NameChoiceText(std::vector<std::string>{"a", "b", "c"}, "and"), "a, b and c");
}

}  // namespace
}  // namespace radikon
