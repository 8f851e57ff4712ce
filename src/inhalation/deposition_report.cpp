/*
 * Lays out deposition fractions as fixed-width text in a ReportText that the caller owns. The
 * region-by-age body is shared: one path puts a nuclide title and subtitle above it, the other the
 * input table of an aerosol file. The subtitle builders return text for the caller to pass in as
 * the subtitle. Nothing here computes a fraction; only the totals are summed while writing.
 */
#include "inhalation/deposition_report.h"

#include "data/template_format.h"
#include "data/text_clean.h"
#include "reports/report_context.h"

namespace radikon {

// The row label and each of the six age columns take 10 characters in the templates, 10 + 6 × 10 =
// 70, which is the length given to the rules. A change to one width has to be carried through the
// others.
void WriteDepositionBody(ReportText& report, const DepositionFractions& dep) {
  report.Put("  Region   ");
  for (const auto age : kAgeGroupNames) report.Put(FormatText("\\       \\ ", age));
  report.EndLine();
  report.Rule(70);
  for (std::size_t r = 0; r < kRegionCount; ++r) {
    report.Put(FormatText("  \\      \\", kRegionCodes[r]));
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      report.Put(FormatNumber("##.###^^^^", dep[r][a]));
    }
    report.EndLine();
  }
  report.Put("  Total   ");
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    double total = 0;
    // Sums one age's column over the regions, from the fractions as stored. The printed total can
    // therefore differ in its last digit from a sum of the rounded figures above it.
    for (std::size_t r = 0; r < kRegionCount; ++r) total += dep[r][a];
    report.Put(FormatNumber("##.###^^^^", total));
  }
  report.EndLine();
  report.Rule(70).EmptyLine();
}

void WriteDepositionTable(ReportText& report, std::string_view nuclide_name,
                          const DepositionFractions& dep, std::string_view title,
                          std::string_view subtitle, std::string_view size_note) {
  const std::string name = Trim(nuclide_name);
  // The size is taken after trimming, since that is the name printed. The titles begin with a
  // blank: after a name of 6 characters the blank is column 7 and the first word starts at column
  // 8, which is 6 + 2.
  const int indent = static_cast<int>(name.size()) + 2;
  report.Put(name).Line(title);
  report.TabTo(indent).Line(subtitle);
  if (!size_note.empty()) report.TabTo(indent).Line(size_note);
  report.EmptyLine();
  WriteDepositionBody(report, dep);
}

void WriteAerosolDeposition(ReportText& report, std::string_view shown_path,
                            const AerosolDeposition& aerosol) {
  report.Put("Processing input file: ").Line(shown_path);
  // The heading's spelling is part of the report layout that stored reports and their readers
  // share; it stays as it is.
  report.EmptyLine().Line("Normalizied input data table").EmptyLine();
  report.TabTo(5).Line("Aerodynamic Diameter");
  report.Line("     From         To        Yield       Sum");
  report.Rule(45);
  // Running sum for the last column: yields of 0.25, 0.5 and 0.25 show 0.25, 0.75 and 1.
  double c = 0;
  for (std::size_t j = 0; j < aerosol.yields.size(); ++j) {
    c += aerosol.yields[j];
    // Bin j lies between edges j and j + 1, so there must be one more edge than yields. Rows are
    // numbered from 1.
    report.Line(FormatTemplate("### ##.###^^^^ ##.###^^^^ ##.####^^^^ ##.####",
                               {static_cast<double>(j + 1), aerosol.edges[j], aerosol.edges[j + 1],
                                aerosol.yields[j], c}));
  }
  report.Rule(45);
  report.Line(FormatTemplate("Aerodynamic Diameter (um): Mean =##.###^^^^ Median =##.###^^^^",
                             {aerosol.stats.mean, aerosol.stats.median}));
  report.EmptyLine().EmptyLine();
  report.Line(" Deposition Table").EmptyLine();
  WriteDepositionBody(report, aerosol.fractions);
}

// The number is formatted to a fixed width for tables; trimming lets it follow the equals sign
// directly.
std::string MonoDepositionSubtitle(double ad) {
  return "Aerodynamic Diameter (um) = " + Trim(FormatNumber("###.####", ad));
}

std::string IcrpDepositionSubtitle(double amad) {
  return "Activity Median Aerodynamic Diameter (AMAD) = " + Trim(FormatNumber("###.#### um", amad));
}

// Built on the ICRP subtitle, so a change to that wording shows up in log-normal reports too.
std::string LogNormalDepositionSubtitle(double amad, double sg) {
  // S_g is a ratio of diameters: it has no unit.
  return IcrpDepositionSubtitle(amad) + " S_g = " + Trim(FormatNumber("###.####", sg));
}

}  // namespace radikon
