// The CSV of a plot: its columns, a row per point, exact numbers and RFC 4180 quoting.

#include "plot/plot_csv.h"

#include <gtest/gtest.h>

#include "reports/illustrative_data.h"

#include <cstdlib>
#include <sstream>

#include "support/csv_rows.h"

namespace radikon::plot {
namespace {

// The fixture joins cases a CSV writer can get wrong: two panels, all three curve styles, a name
// that needs quoting and values with no short decimal form.
Plot TwoPanels() {
  Plot plot;
  plot.kind = "spectrum";
  plot.origin = {DataLabel::kIllustrative, {}};
  Panel top;
  top.x = {"Energy", "MeV", Scale::kLog, std::nullopt, std::nullopt};
  top.y = {"Yield", "per decay", Scale::kLog, std::nullopt, std::nullopt};
  // A comma and double quotes in the name force a quoted field. 1.0 / 3 needs all its digits to
  // read back unchanged, and 1e-300 would become 0 in fixed notation.
  top.curves.push_back({"Gamma, \"prompt\"", CurveStyle::kSticks, {0.1, 1.0 / 3}, {0.5, 1e-300}});
  Panel bottom;
  bottom.x = top.x;
  bottom.y = {"Beta spectrum", "per MeV per decay", Scale::kLinear, 0.0, std::nullopt};
  bottom.curves.push_back({"Beta spectrum", CurveStyle::kLine, {0.0}, {0.0}});
  bottom.curves.push_back({"Marks", CurveStyle::kMarkers, {2.0}, {-1.0}});
  plot.panels = {top, bottom};
  return plot;
}

TEST(PlotCsvTest, OneRowPerPointWithTheColumnsAndExactNumbers) {
  std::ostringstream out;
  WritePlotCsv(TwoPanels(), out);
  const std::string text = out.str();
  EXPECT_EQ(text.substr(0, text.find('\n')), "plot,panel,curve,style,x,x_unit,y,y_unit,note");
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  const auto rows = testing::ParseCsvRows(text);
  // Two gamma points and one in each of the two bottom curves make four rows; the header gives the
  // keys and is not counted.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].at("curve"), "Gamma, \"prompt\"");
  // The parsed name alone would not show how it was escaped, so the raw text is checked too: inner
  // quotes are doubled inside an outer pair.
  EXPECT_NE(text.find("\"Gamma, \"\"prompt\"\"\""), std::string::npos);
  EXPECT_EQ(rows[0].at("style"), "sticks");
  // Panels are numbered from 1, so index 0 of plot.panels is written as "1".
  EXPECT_EQ(rows[1].at("panel"), "1");
  // Every double reads back as itself; a point a log axis cannot show is kept.
  EXPECT_EQ(std::strtod(rows[1].at("x").c_str(), nullptr), 1.0 / 3);
  EXPECT_EQ(rows[1].at("y"), "1e-300");
  EXPECT_EQ(rows[2].at("panel"), "2");
  EXPECT_EQ(rows[2].at("y_unit"), "per MeV per decay");
  EXPECT_EQ(rows[3].at("style"), "markers");
  EXPECT_EQ(rows[3].at("y"), "-1");
  for (const auto& row : rows) {
    EXPECT_EQ(row.at("plot"), "spectrum");
    EXPECT_EQ(row.at("x_unit"), "MeV");
    EXPECT_EQ(row.at("note"), kIllustrativeReportLine);
  }
}

TEST(PlotCsvTest, TheNoteSaysWhatTheValuesAre) {
  // A default origin gives an empty note, not a placeholder text.
  EXPECT_EQ(OriginText({}), "");
  EXPECT_EQ(OriginText({DataLabel::kComputed, "Computed by RADIKON from X"}),
            "Computed by RADIKON from X");
  EXPECT_NE(OriginText({DataLabel::kIllustrative, {}}).find("illustrative"), std::string::npos);
}

}  // namespace
}  // namespace radikon::plot
