/*
 * Covers the small text helpers under the table readers: the wording of an error, the splitting of
 * a text into numbered lines, of a line into fields or words, and the reading of a field as a
 * number.
 */
#include "model/icrp107_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace radikon {
namespace {

TEST(Icrp107Text, AnErrorIsDescribedWithWhatItKnows) {
  struct Case {
    Icrp107Error err;
    std::string described;
  };
  const std::vector<Case> cases = {
      {{"DATA/ICRP107/emissions.csv.xz", 12, "4 fields, not 5"},
       "DATA/ICRP107/emissions.csv.xz, line 12: 4 fields, not 5"},
      {{"DATA/ICRP107/LICENSE.TXT", 0, "missing"}, "DATA/ICRP107/LICENSE.TXT: missing"},
      {{"", 3, "the header has no column nuclide"}, "line 3: the header has no column nuclide"},
      {{"", 0, "the file is empty"}, "the file is empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(c.err), c.described);
}

// The files come with LF or CR LF line ends, and the last line may lack its end.
TEST(Icrp107Text, LinesAreNumberedWhateverTheirEnds) {
  icrp107::Lines lines("a,b\r\n\nc\nd");
  std::vector<std::string_view> seen;
  std::string_view line;
  while (lines.Next(&line)) seen.push_back(line);
  EXPECT_EQ(seen, (std::vector<std::string_view>{"a,b", "", "c", "d"}));
  EXPECT_EQ(lines.number(), 4u);
  icrp107::Lines none("");
  EXPECT_FALSE(none.Next(&line));
  EXPECT_EQ(none.number(), 0u);
}

TEST(Icrp107Text, FieldsKeepEmptyOnesAndNumbersAreWholeFields) {
  // A comma at the end opens one more, empty field, so three commas make four fields; words, by
  // contrast, swallow runs of blanks and tabs.
  EXPECT_EQ(icrp107::SplitFields("Cs-137,,0,"),
            (std::vector<std::string_view>{"Cs-137", "", "0", ""}));
  EXPECT_EQ(icrp107::SplitWords(" N-16\t 2 "), (std::vector<std::string_view>{"N-16", "2"}));
  struct Case {
    std::string_view text;
    bool read;
  };
  // The whole field must be a finite number, not negative: the blank after "1.5" is enough to
  // refuse it, and 1e999 is past the largest double.
  const std::vector<Case> cases = {{"6e-04", true},  {"0", true},   {"-1", false},
                                   {"1.5 ", false},  {"", false},   {"inf", false},
                                   {"1e999", false}, {"nan", false}};
  for (const Case& c : cases) {
    TableNumber number;
    EXPECT_EQ(icrp107::ReadNumber(c.text, &number), c.read) << c.text;
    // The text is filled in even when the number is refused.
    EXPECT_EQ(number.text, c.text);
  }
}

}  // namespace
}  // namespace radikon
