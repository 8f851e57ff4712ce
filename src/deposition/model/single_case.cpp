/*
 * Turns a chosen age group and particle size into the printable text of one deposition case. A
 * caller resolves a name with AgeGroupByName, then hands the result to one of the two case
 * functions, which write a heading, run the model and append the lines from CaseDepositText.
 * Nothing is kept between calls: the text grows in a local string that the formatting helpers
 * extend.
 */
#include "deposition/model/single_case.h"

#include <cstdarg>
#include <cstdio>


namespace radikon::deposition_model {

namespace {

// Text as std::printf would print it.
[[gnu::format(printf, 2, 3)]] void AppendFormatted(std::string& text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The arguments are walked twice, to measure and then to write, and vsnprintf leaves a va_list
  // unusable for a second pass.
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (size > 0) {
    const std::size_t old = text.size();
    // The extra character holds vsnprintf's terminating NUL; the later resize drops it so that the
    // next append joins on directly.
    text.resize(old + static_cast<std::size_t>(size) + 1);
    std::vsnprintf(text.data() + old, static_cast<std::size_t>(size) + 1, format, again);
    text.resize(old + static_cast<std::size_t>(size));
  }
  va_end(again);
}

void AppendLine(std::string& text, std::string_view name, double value) {
  // %s needs a terminated string, which a string_view does not promise. The width pads short names
  // but never cuts long ones.
  AppendFormatted(text, "%-8s %12.5E\n", std::string(name).c_str(), value);
}

}  // namespace

std::optional<NamedAgeGroup> AgeGroupByName(std::string_view text) {
  for (int a = 0; a < kAgeGroupCount; ++a) {
    // Numbers count from 1, so "6" picks index 5; the match is on exact text, so "06" finds
    // nothing.
    if (text == kAgeGroupNames[static_cast<std::size_t>(a)] || text == std::to_string(a + 1)) {
      return NamedAgeGroup{&ReferenceAgeGroup(a),
                           std::string(kAgeGroupNames[static_cast<std::size_t>(a)])};
    }
  }
  if (text == kWorkerName) return NamedAgeGroup{&ReferenceWorker(), std::string(kWorkerName)};
  return std::nullopt;
}

// Dereferences group.group unchecked, so a default-constructed NamedAgeGroup must not be passed.
std::string MonoDispersedCaseText(const NamedAgeGroup& group, double diameter,
                                  const Particle& particle) {
  std::string text;
  AppendFormatted(text, "%s, mono-dispersed, aerodynamic diameter %g um\n\n", group.name.c_str(),
                  diameter);
  text +=
      CaseDepositText(MonoDeposit(*group.group->subject, group.group->budget, diameter, particle));
  return text;
}

std::string DefaultAerosolCaseText(const NamedAgeGroup& group, double amad,
                                   const Particle& particle) {
  std::string text;
  // This GSD only fills the heading; the deposit call below receives just the AMAD and particle.
  AppendFormatted(text, "%s, ICRP 66 default aerosol, AMAD %g um, GSD %.3f\n\n", group.name.c_str(),
                  amad, DefaultGeometricSd(amad, particle));
  text += CaseDepositText(
      DefaultAerosolDeposit(*group.group->subject, group.group->budget, amad, particle));
  return text;
}

std::string CaseDepositText(const CaseDeposit& deposit) {
  std::string text;
  double sum = 0;
  for (int r = 0; r < kRegionCount; ++r) {
    const double value = deposit.sources[static_cast<std::size_t>(r)];
    AppendLine(text, kRegionCodes[static_cast<std::size_t>(r)], value);
    // Adds unrounded fractions, so SUM can differ in its last digit from adding the printed lines.
    sum += value;
  }
  AppendLine(text, "SUM", sum);
  text += '\n';
  AppendLine(text, "ET1", deposit.regions.et1);
  AppendLine(text, "ET2", deposit.regions.et2);
  AppendLine(text, "BB", deposit.regions.bb);
  AppendLine(text, "bb", deposit.regions.bronchiolar);
  AppendLine(text, "AI", deposit.regions.ai);
  AppendLine(text, "TOTAL", deposit.regions.Total());
  return text;
}

}  // namespace radikon::deposition_model
