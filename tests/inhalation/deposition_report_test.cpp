/*
 * Writes deposition tables into an in-memory ReportText and compares the finished text line by
 * line, blanks included. The subtitle builders are checked on their own first, and their results
 * are then handed to the table writer, which places them under the title. The aerosol-file variant
 * gets a hand-filled result instead, so each expected number can be worked out from the values set
 * in the test.
 */
#include "inhalation/deposition_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_context.h"

namespace radikon {
namespace {

// Splits at each CRLF and keeps empty lines, so "a\r\n\r\n" gives "a" and "". Text after the last
// CRLF is dropped, and a lone "\n" does not split, so it would show up inside a line.
std::vector<std::string> ReportLines(ReportText& report) {
  std::vector<std::string> lines;
  const std::string& text = report.Text();
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(DepositionReportTest, SubtitlesOfTheSizeCases) {
  EXPECT_EQ(MonoDepositionSubtitle(1.0), "Aerodynamic Diameter (um) = 1.0000");
  EXPECT_EQ(MonoDepositionSubtitle(123.45678), "Aerodynamic Diameter (um) = 123.4568");
  EXPECT_EQ(IcrpDepositionSubtitle(5.0), "Activity Median Aerodynamic Diameter (AMAD) = 5.0000 um");
  EXPECT_EQ(LogNormalDepositionSubtitle(5.0, 2.5),
            "Activity Median Aerodynamic Diameter (AMAD) = 5.0000 um S_g = 2.5000");
  // S_g through "###.####", trimmed, with no unit.
  EXPECT_EQ(LogNormalDepositionSubtitle(1.0, 10.0),
            "Activity Median Aerodynamic Diameter (AMAD) = 1.0000 um S_g = 10.0000");
}

TEST(DepositionReportTest, TableLayout) {
  DepositionFractions dep{};
  // Nine values of 1.0004E-02 print as 1.000E-02 each but add up to 9.0036E-02.
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      // Columns grow with the age index while rows stay equal, so swapped indices would show. The
      // adult cell is 1.0004E-02 * 6 = 6.0024E-02, printed as 6.002E-02.
      dep[r][a] = 1.0004E-02 * static_cast<double>(a + 1);
    }
  }
  dep[2][5] = 1.5E-100;  // a three-digit exponent widens its cell
  ReportText report;
  WriteDepositionTable(report, "Cs-137", dep, kMonoDepositionTitle, MonoDepositionSubtitle(1.0));
  const std::vector<std::string> lines = ReportLines(report);
  // Title, subtitle, blank, header, rule, nine regions, total, rule and blank make 17.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "Cs-137 Mono dispersed Deposition in Regions of Respiratory Tract");
  // The indent is the length of the name plus one: 6 + 1 = 7 blanks.
  EXPECT_EQ(lines[1], "       Aerodynamic Diameter (um) = 1.0000");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "  Region   Newborn   1 y old   5 y old   10 y old  15 y old  Adult     ");
  EXPECT_EQ(lines[3].size(), 11u + 6 * 10);
  EXPECT_EQ(lines[4], std::string(70, '-'));
  EXPECT_EQ(lines[5], "  AI       1.000E-02 2.001E-02 3.001E-02 4.002E-02 5.002E-02 6.002E-02");
  EXPECT_EQ(lines[7].substr(0, 10), "  BBE-SOL ");
  // Labels take 10 columns and each cell 10, so the adult cell starts at 10 + 5 * 10 = 60. Being
  // the last, it can grow to 11 characters without shifting another.
  EXPECT_EQ(lines[7].substr(60), " 1.500E-100");
  EXPECT_EQ(lines[13].substr(0, 10), "  ET2     ");
  EXPECT_EQ(lines[14].substr(0, 10), "  Total   ");
  // Each total is the sum of the nine unrounded values: 9 * 1.0004E-02 (a + 1), and for adults
  // 8 * 6.0024E-02 plus the tiny BBE-SOL value.
  EXPECT_EQ(lines[14].substr(10), " 9.004E-02 1.801E-01 2.701E-01 3.601E-01 4.502E-01 4.802E-01");
  EXPECT_EQ(lines[15], std::string(70, '-'));
  EXPECT_EQ(lines[16], "");
}

TEST(DepositionReportTest, NameIsTrimmedAndTheSubtitleFollowsIt) {
  ReportText report;
  // Untrimmed, the name has 10 characters and would push the subtitle to 11 blanks instead of 5 +
  // 1 = 6.
  WriteDepositionTable(report, "  I-131   ", DepositionFractions{}, kLogNormalDepositionTitle,
                       LogNormalDepositionSubtitle(5.0, 2.5));
  const std::vector<std::string> lines = ReportLines(report);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "I-131 User-specific Log-Normal Aerosol Deposition in Regions of Respiratory Tract");
  EXPECT_EQ(lines[1], "      Activity Median Aerodynamic Diameter (AMAD) = 5.0000 um S_g = 2.5000");
  // Without a size note the blank line follows the subtitle at once.
  EXPECT_EQ(lines[2], "");
}

TEST(DepositionReportTest, SizeNoteIsOneLineUnderTheSubtitle) {
  ReportText plain;
  WriteDepositionTable(plain, "Cs-137", DepositionFractions{}, kIcrpDepositionTitle,
                       IcrpDepositionSubtitle(50.0));
  ReportText noted;
  WriteDepositionTable(noted, "Cs-137", DepositionFractions{}, kIcrpDepositionTitle,
                       IcrpDepositionSubtitle(50.0), "the note");
  std::vector<std::string> lines = ReportLines(noted);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "       Activity Median Aerodynamic Diameter (AMAD) = 50.0000 um");
  EXPECT_EQ(lines[2], "       the note");
  // Everything else is the table without the note.
  lines.erase(lines.begin() + 2);
  EXPECT_EQ(lines, ReportLines(plain));
}

TEST(DepositionReportTest, AerosolFileTableLayout) {
  AerosolDeposition aerosol;
  // Bin i runs from edges[i] to edges[i + 1], so three yields need four edges.
  aerosol.edges = {1, 2, 4, 8};
  aerosol.yields = {0.2, 0.6, 0.2};
  // These agree with the bins: midpoints give 1.5 * 0.2 + 3 * 0.6 + 6 * 0.2 = 3.3, and the sum
  // reaches 0.5 halfway through the bin from 2 to 4.
  aerosol.stats = {.mean = 3.3, .median = 3.0};
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      aerosol.fractions[r][a] = 0.01 * static_cast<double>(r + 1);
    }
  }
  ReportText report;
  WriteAerosolDeposition(report, "Input/x.inp", aerosol);
  const std::vector<std::string> lines = ReportLines(report);
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(lines[0], "Processing input file: Input/x.inp");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Normalizied input data table");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "    Aerodynamic Diameter");
  EXPECT_EQ(lines[5], "     From         To        Yield       Sum");
  EXPECT_EQ(lines[6], std::string(45, '-'));
  EXPECT_EQ(lines[7], "  1  1.000E+00  2.000E+00  2.0000E-01  0.2000");
  // The Sum column runs on: 0.2 + 0.6 = 0.8, and the last bin brings it to 1.
  EXPECT_EQ(lines[8], "  2  2.000E+00  4.000E+00  6.0000E-01  0.8000");
  EXPECT_EQ(lines[9], "  3  4.000E+00  8.000E+00  2.0000E-01  1.0000");
  EXPECT_EQ(lines[10], std::string(45, '-'));
  EXPECT_EQ(lines[11], "Aerodynamic Diameter (um): Mean = 3.300E+00 Median = 3.000E+00");
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], " Deposition Table");
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[16].substr(0, 11), "  Region   ");
  EXPECT_EQ(lines[17], std::string(70, '-'));
  EXPECT_EQ(lines[18].substr(0, 20), "  AI       1.000E-02");
}

}  // namespace
}  // namespace radikon
