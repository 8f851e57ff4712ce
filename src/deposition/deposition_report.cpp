#include "deposition/deposition_report.h"

#include "data/text_clean.h"
#include "reports/report_context.h"
#include "reports/template_format.h"

namespace radikon {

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
    for (std::size_t r = 0; r < kRegionCount; ++r) total += dep[r][a];
    report.Put(FormatNumber("##.###^^^^", total));
  }
  report.EndLine();
  report.Rule(70).EmptyLine();
}

void WriteDepositionTable(ReportText& report, std::string_view nuclide_name,
                          const DepositionFractions& dep, std::string_view title,
                          std::string_view subtitle) {
  const std::string name = Trim(nuclide_name);
  report.Put(name).Line(title);
  report.TabTo(static_cast<int>(name.size()) + 2).Line(subtitle);
  report.EmptyLine();
  WriteDepositionBody(report, dep);
}

std::string MonoDepositionSubtitle(double ad) {
  return "Aerodynamic Diameter (um) = " + Trim(FormatNumber("###.####", ad));
}

std::string IcrpDepositionSubtitle(double amad) {
  return "Activity Median Aerodynamic Diameter (AMAD) = " + Trim(FormatNumber("###.#### um", amad));
}

std::string LogNormalDepositionSubtitle(double amad, double sg) {
  return IcrpDepositionSubtitle(amad) + " S_g = " + Trim(FormatNumber("###.#### um", sg));
}

}  // namespace radikon
