#include "reports/report_text.h"

#include <gtest/gtest.h>

namespace radikon {
namespace {

TEST(ReportTextTest, LinesEndInCrLf) {
  ReportText r;
  r.Line("A").EmptyLine().Put("B").Put("C");
  EXPECT_EQ(r.Text(), "A\r\n\r\nBC\r\n");
}

TEST(ReportTextTest, TabToColumn) {
  // At the start of a line a tab to column 13 writes 12 spaces.
  ReportText a;
  a.TabTo(13).Put("X");
  EXPECT_EQ(a.Text(), std::string(12, ' ') + "X\r\n");

  // Exactly n - 1 characters: nothing is written, the next character stands in column n.
  ReportText b;
  b.Put("123456").TabTo(7).Put("X");
  EXPECT_EQ(b.Text(), "123456X\r\n");

  // At column n or beyond: the line ends first, the new line gets n - 1 spaces.
  ReportText c;
  c.Put("1234567").TabTo(7).Put("X");
  EXPECT_EQ(c.Text(), "1234567\r\n      X\r\n");
  ReportText d;
  d.Put("Cs-137 Title").TabTo(8).Put("Default");
  EXPECT_EQ(d.Text(), "Cs-137 Title\r\n       Default\r\n");
}

TEST(ReportTextTest, NextZoneMovesToTheNextFourteenColumnZone) {
  const struct {
    std::size_t before;
    std::size_t after;
  } cases[] = {{0, 14}, {1, 14}, {13, 14}, {14, 28}, {15, 28}, {27, 28}, {28, 42}};
  for (const auto& c : cases) {
    ReportText r;
    r.Put(std::string(c.before, 'x')).NextZone();
    EXPECT_EQ(r.LineLength(), c.after) << "from length " << c.before;
  }
}

TEST(ReportTextTest, Rules) {
  ReportText r;
  r.Rule(3).Rule(2, 1);
  EXPECT_EQ(r.Text(), "---\r\n --\r\n");
}

}  // namespace
}  // namespace radikon
