#include "model/data_origin.h"

#include <gtest/gtest.h>

#include <vector>

#include "reports/illustrative_data.h"
#include "reports/report_text.h"

namespace radikon {
namespace {

// What a file's title makes of its values, and the line a report begins with for them.
TEST(DataOriginTest, TheTitleSaysWhatTheValuesAre) {
  const struct {
    const char* title;
    DataLabel label;
    const char* first_lines;  // empty: the report begins with its own title
  } cases[] = {
      {"RK_ING.HDB  ILLUSTRATIVE VALUES, NOT REFERENCE DATA - sample", DataLabel::kIllustrative,
       "ILLUSTRATIVE VALUES, NOT REFERENCE DATA: not for dose assessment"},
      {"  FGR12III1.DAT  COMPUTED BY RADIKON from ICRP 107 emissions; not the published tables  ",
       DataLabel::kComputed,
       "COMPUTED BY RADIKON from ICRP 107 emissions; not the published tables"},
      // A statement wider than the tables is broken at blanks into lines of at most 81.
      {"COMPUTED BY RADIKON from ICRP 107 emissions and single-energy coefficients; not the "
       "published tables. Effective: ICRP 26 effective dose equivalent.",
       DataLabel::kComputed,
       "COMPUTED BY RADIKON from ICRP 107 emissions and single-energy coefficients; not\r\n"
       "the published tables. Effective: ICRP 26 effective dose equivalent."},
      {"I107SUM.DEC  ICRP Publication 107 decay data", DataLabel::kAsPublished, ""},
      {"", DataLabel::kAsPublished, ""},
      // The marks count only as written, in capitals.
      {"illustrative values, not reference data", DataLabel::kAsPublished, ""},
  };
  for (const auto& c : cases) {
    const DataOrigin origin = OriginOfTitle(c.title);
    EXPECT_EQ(origin.label, c.label) << c.title;
    ReportText report;
    MarkOrigin(report, origin);
    const std::string text = report.Text();
    EXPECT_EQ(text, *c.first_lines ? std::string(c.first_lines) + "\r\n" : std::string())
        << c.title;
  }
}

// Values read from several files take the most cautious label any of them carries.
TEST(DataOriginTest, SeveralFilesTakeTheMostCautiousLabel) {
  const DataOrigin published;
  const DataOrigin computed{DataLabel::kComputed, "A COMPUTED BY RADIKON"};
  const DataOrigin illustrative{DataLabel::kIllustrative, ""};
  EXPECT_EQ(CombinedOrigin(std::vector<DataOrigin>{}).label, DataLabel::kAsPublished);
  EXPECT_EQ(CombinedOrigin(std::vector{published, computed}).source, "A COMPUTED BY RADIKON");
  EXPECT_EQ(CombinedOrigin(std::vector{computed, illustrative, published}).label,
            DataLabel::kIllustrative);
}

}  // namespace
}  // namespace radikon
