/*
 * Tests the checks of two marker-delimited text formats, the descriptive texts and the aerosol
 * input files. Each case is a whole file as a string, read by the check through a stream, and the
 * findings left in the FileCheck are compared with the expected ones. Aerosol files are also given
 * to RADIKON's own parser, and a refusal there must be matched by at least one problem.
 */
#include "text_checks.h"

#include <gtest/gtest.h>

#include <sstream>

#include "deposition/aerosol_file.h"
#include "finding_match.h"

namespace radikon::filguard {
namespace {

using testing::Problem;

// Shared by both tests. The text is used as it stands, line ends included, so cases can mix CR LF
// with LF or leave the last line open; an empty list of findings marks a file that must pass.
struct TextCase {
  const char* name;
  std::string text;
  std::vector<testing::Expected> expected;
};

TEST(TextChecksTest, DescriptiveTextNeedsStartAndEndMarkersInThatOrder) {
  const std::string f = "DATA/Vapors.TXT";
  const std::vector<TextCase> cases = {
      {"both markers", "Vapour forms\r\nSTART DATA\r\nI-  Iodine\r\nElemental\r\nEND DATA\r\n", {}},
      {"markers inside longer lines", "*** START DATA ***\nC-\nCO\n--- END DATA ---", {}},
      {"no START DATA",
       "Vapour forms\r\nI-  Iodine\r\nEND DATA\r\n",
       {Problem(f, "", {"no line holds \"START DATA\""})}},
      {"no END DATA",
       "START DATA\r\nI-  Iodine\r\nElemental\r\n",
       {Problem(f, "", {"no line after \"START DATA\" (line 1) holds \"END DATA\""})}},
      {"END DATA only before START DATA",
       "END DATA\r\nSTART DATA\r\nI-\r\n",
       {Problem(f, "", {"(line 2)"})}},
      {"lower-case markers are not markers",
       "start data\r\nend data\r\n",
       {Problem(f, "", {"START DATA"})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    FileCheck check{f, "", {}, {}};
    CheckDescriptiveText(in, check);
    EXPECT_TRUE(testing::FindsExactly(check, c.expected));
  }
}

TEST(TextChecksTest, AerosolFileFaultsAreFoundWithTheirLine) {
  const std::string f = "Input/a.inp";
  const std::string head = "Aerosol\r\nSTART INPUT\r\n";
  const std::string end = "END INPUT\r\n";
  const std::vector<TextCase> cases = {
      {"a usable file", head + "0.1 0.5 2\r\n0.5 1.0 6\r\n" + end, {}},
      {"further tokens and text after END INPUT are ignored",
       head + "0.1 0.5 2 comment\r\n" + end + "notes\r\n",
       {}},
      {"physical diameters with density and shape factor",
       "PHYSICAL DIAMETER\r\nDENSITY 2.5\r\nSHAPE_FACTOR 1.5\r\nSTART INPUT\r\n1 2 1\r\n" + end,
       {}},
      {"no START INPUT",
       "Aerosol\r\n1 2 1\r\n" + end,
       {Problem(f, "", {"no line holds \"START INPUT\""})}},
      {"no END INPUT",
       head + "0.1 0.5 2\r\n0.5 1.0 6\r\n",
       {Problem(f, "", {"no line after \"START INPUT\" (line 2) holds \"END INPUT\""})}},
      {"a data line with two numbers",
       head + "0.1 0.5 2\r\n0.5 1.0\r\n" + end,
       {Problem(f, "line 4", {"it holds 2 numbers; a data line needs three"})}},
      // RADIKON skips lines of blanks among the data, and so does the check.
      {"an empty line among the data", head + "0.1 0.5 2\r\n\r\n0.5 1.0 6\r\n  \r\n" + end, {}},
      {"a word where a number must stand",
       head + "0.1 0.5 two\r\n0.5 1.0 6\r\n" + end,
       {Problem(f, "line 3", {"\"two\" is not a number"})}},
      // Tabs do not separate tokens: "0.5\t1.0" is one token.
      {"tab-separated numbers",
       head + "0.1\t0.5\t2\r\n" + end,
       {Problem(f, "line 3", {"it holds 1 number;"}),
        Problem(f, "line 3", {"\"0.1\\x090.5\\x092\" is not a number"}),
        Problem(f, "", {"the yields add up to 0"})}},
      {"a negative yield",
       head + "0.1 0.5 2\r\n0.5 1.0 -6\r\n1 2 5\r\n" + end,
       {Problem(f, "line 4", {"the yield is negative: -6"})}},
      {"yields that add up to 0",
       head + "0.1 0.5 0\r\n0.5 1.0 0\r\n" + end,
       {Problem(f, "", {"the yields add up to 0"})}},
      {"no intervals", head + end, {Problem(f, "", {"no size intervals"})}},
      {"physical diameters without a density",
       "PHYSICAL DIAMETER\r\nSTART INPUT\r\n1 2 1\r\n" + end,
       {Problem(f, "", {"PHYSICAL DIAMETER without a positive DENSITY and SHAPE_FACTOR"})}},
      // The value is the second token of the line: "DENSITY = 2.5" gives "=", which reads as 0.
      {"a density written with an equals sign",
       "PHYSICAL DIAMETER\r\nDENSITY = 2.5\r\nSHAPE_FACTOR 1.5\r\nSTART INPUT\r\n1 2 1\r\n" + end,
       {Problem(f, "", {"PHYSICAL DIAMETER without a positive DENSITY"})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    FileCheck check{f, "", {}, {}};
    CheckAerosolFile(in, check);
    EXPECT_TRUE(testing::FindsExactly(check, c.expected));

    // A second stream is needed because the check has read the first one.
    std::istringstream again(c.text);
    std::string refusal;
    // The demand runs one way: a file the parser accepts may still have findings, but one it
    // refuses must not come through the check without a problem.
    if (!ParseAerosolDefinition(again, &refusal)) {
      EXPECT_GT(check.Problems(), 0) << "RADIKON refuses it: " << refusal;
    }
  }
}

}  // namespace
}  // namespace radikon::filguard
