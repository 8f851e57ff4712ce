#include "model/form_descriptions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fixture/fixture_root.h"

namespace radikon {
namespace {

std::vector<std::string> Read(const std::string& text, std::string_view name, int count) {
  std::istringstream in(text);
  return ReadFormDescriptions(in, name, count);
}

using Lines = std::vector<std::string>;

TEST(FormDescriptionsTest, TakesTheLinesAfterTheElementHeading) {
  const std::string file =
      "Header text mentioning Cs before the start\r\n"
      "START DATA\r\n"
      "I-  Iodine\r\n"
      "  Elemental iodine  \r\n"
      "Cs  Cesium\r\n"
      "  All compounds \r\n"
      "Second line\r\n"
      "END DATA\r\n";
  EXPECT_EQ(Read(file, "Cs-137 ", 2), (Lines{"All compounds", "Second line"}));
  EXPECT_EQ(Read(file, "I-131  ", 1), (Lines{"Elemental iodine"}));
}

TEST(FormDescriptionsTest, KeyIsFoundAnywhereInALineCaseSensitively) {
  // "I-" inside another word still marks the heading: the first line after START DATA that
  // holds the key is taken.
  const std::string file = "START DATA\nXX  MULTI-I-FORM\nfirst\nsecond\nEND DATA\n";
  EXPECT_EQ(Read(file, "I-131", 1), (Lines{"first"}));
  EXPECT_EQ(Read(file, "i-131", 1), (Lines{""}));
}

TEST(FormDescriptionsTest, MissingKeyOrEarlyEndGivesEmptyDescriptions) {
  EXPECT_EQ(Read("START DATA\nCs\nA\nEND DATA\n", "Pu-239", 2), (Lines{"", ""}));
  // No markers at all, or a file that stops inside the block: never a hang, empty texts.
  EXPECT_EQ(Read("just text\nno markers\n", "Cs-137", 2), (Lines{"", ""}));
  EXPECT_EQ(Read("START DATA\nCs\nonly one\n", "Cs-137", 3), (Lines{"only one", "", ""}));
  EXPECT_EQ(Read("", "Cs-137", 1), (Lines{""}));
  EXPECT_EQ(Read("START DATA\nCs\nA\n", "Cs-137", 0), (Lines{}));
}

TEST(FormDescriptionsTest, LineEndsOfEveryKindAreAccepted) {
  EXPECT_EQ(Read("START DATA\rCs\rform one\rEND DATA\r", "Cs-137", 1), (Lines{"form one"}));
  EXPECT_EQ(Read("START DATA\nCs\nform one\nEND DATA", "Cs-137", 1), (Lines{"form one"}));
}

TEST(FormDescriptionsTest, MissingFileGivesEmptyDescriptions) {
  testing::TempDir dir;
  const DataRoot root(dir.Path());
  EXPECT_EQ(ReadFormDescriptions(root, "Vapors.TXT", "I-131", 2), (Lines{"", ""}));
  testing::WriteFile(dir.Path() / "DATA" / "vapors.txt", "START DATA\nI-\nform\nEND DATA\n");
  // A file found under another letter case is used.
  EXPECT_EQ(ReadFormDescriptions(root, "Vapors.TXT", "I-131", 1), (Lines{"form"}));
}

}  // namespace
}  // namespace radikon
