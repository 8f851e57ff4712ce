#include "model/size_deposition.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/template_format.h"
#include "data/text_clean.h"
#include "deposition/log_normal.h"

namespace radikon {

namespace {

// The table's range as the notes name it: "ICRP66.TXT (0.001 to 20 um)".
std::string TableRange(std::string_view table, double first, double last) {
  std::string range(table);
  range += " (";
  range += SizeText(first);
  range += " to ";
  range += SizeText(last);
  range += " um)";
  return range;
}

// A size outside its table is used as the table's method gives it; the report, the rows and the
// console are told so in the same words, short enough for one line of the console.
void NoteOutside(SizedDeposition& out, std::string note) {
  out.warnings.push_back("Warning: " + note);
  out.parameters.size_note = std::move(note);
}

// ICRP66.TXT holds its end columns beyond its AMADs: the values belong to the end's AMAD.
void NoteIcrpOutside(SizedDeposition& out, double amad, const Icrp66Table& table) {
  const double first = table.amad.front();
  const double last = table.amad.back();
  if (amad >= first && amad <= last) return;
  const double end = amad < first ? first : last;
  out.parameters.values_size = end;
  NoteOutside(out, "AMAD " + SizeText(amad) + " um is " + (amad < first ? "below " : "above ") +
                       TableRange("ICRP66.TXT", first, last) + ": values of its " + SizeText(end) +
                       " um column");
}

// The mono-dispersed lookup carries the log-log interpolant's end pieces on beyond the grid.
void NoteMonoOutside(SizedDeposition& out, double ad, const DepositionFile& grid) {
  const double first = grid.diameter.front();
  const double last = grid.diameter.back();
  if (ad >= first && ad <= last) return;
  NoteOutside(out, "AD " + SizeText(ad) + " um is " + (ad < first ? "below " : "above ") +
                       TableRange("RADIKON.DEP", first, last) + ": extrapolated from its " +
                       (ad < first ? "first" : "last") + " points");
}

// An integration limit, to three digits: it is no size the user gave.
std::string LimitText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return SizeText(std::strtod(text, nullptr));
}

// The log-normal integration extends the grid's first piece below it and holds its last value
// above it. The line above the note names the AMAD and S_g; the note names the sizes that the
// integration reaches outside the grid.
void NoteLogNormalOutside(SizedDeposition& out, const IntegrationBounds& bounds,
                          const DepositionFile& grid) {
  const double first = grid.diameter.front();
  const double last = grid.diameter.back();
  const bool below = bounds.lo < first;
  const bool above = bounds.hi > last;
  const std::string range = TableRange("RADIKON.DEP", first, last);
  if (below && above) {
    NoteOutside(out, "Sizes " + LimitText(bounds.lo) + " to " + LimitText(bounds.hi) + " um pass " +
                         range + ": extrapolated below, end column above");
  } else if (below) {
    NoteOutside(out, "Sizes from " + LimitText(bounds.lo) + " um, below " + range +
                         ": values extrapolated");
  } else if (above) {
    NoteOutside(out, "Sizes to " + LimitText(bounds.hi) + " um, above " + range +
                         ": values of its end column");
  }
}

void ArbitraryDeposition(const AerosolSize& size, const DepositionFile& grid,
                         SizedDeposition& out) {
  AerosolDeposition aerosol = DepositAerosol(*size.aerosol, LinearDepositionTable(grid));
  if (!AllFinite(aerosol.fractions) || !std::isfinite(aerosol.stats.mean) ||
      !std::isfinite(aerosol.stats.median)) {
    out.refusal += "The aerosol file ";
    out.refusal += size.aerosol_file;
    out.refusal += " lies too far outside the deposition tables.";
    return;
  }
  out.fractions = aerosol.fractions;
  out.first = aerosol.stats.mean;
  out.parameters.size_case += "arbitrary";
  out.parameters.aerosol_file = size.aerosol_file;
  out.parameters.mean = aerosol.stats.mean;
  out.parameters.median = aerosol.stats.median;
  out.aerosol = std::move(aerosol);
}

void LogNormal(const AerosolSize& size, const DepositionFile& grid, SizedDeposition& out) {
  const auto bounds = LogNormalBounds(size.amad, size.sg);
  if (!bounds) {
    out.refusal = "RADIKON cannot integrate a log-normal aerosol with AMAD " +
                  Trim(FormatNumber("##.###^^^^", size.amad)) + " and S_g " +
                  Trim(FormatNumber("##.###^^^^", size.sg)) + ".";
    return;
  }
  if (std::string refusal = LogNormalRefusal(size.amad, size.sg, *bounds); !refusal.empty()) {
    out.refusal = std::move(refusal);
    return;
  }
  if (std::string warning = LogNormalResolutionWarning(size.amad, size.sg, *bounds);
      !warning.empty()) {
    out.warnings.push_back(std::move(warning));
  }
  NoteLogNormalOutside(out, *bounds, grid);
  out.first = size.amad;
  out.second = size.sg;
  out.parameters.size_case += "lognormal";
  out.parameters.amad = size.amad;
  out.parameters.sg = size.sg;
  out.fractions =
      LogNormalDepositionFractions(LinearDepositionTable(grid), size.amad, size.sg, *bounds);
}

}  // namespace

SizedDeposition DepositionOfSize(const AerosolSize& size, const DepositionData& data) {
  SizedDeposition out;
  // The front ends have asked the limits already; a size that reaches here outside them all the
  // same is refused, not extrapolated.
  std::string beyond;
  if (size.size_case == SizeCase::kMono) beyond = DiameterProblem("The AD", size.ad);
  if (size.size_case == SizeCase::kIcrp || size.size_case == SizeCase::kLogNormal) {
    beyond = DiameterProblem("The AMAD", size.amad);
  }
  if (beyond.empty() && size.size_case == SizeCase::kLogNormal) {
    beyond = SgProblem("S_g", size.sg);
  }
  if (!beyond.empty()) {
    out.refusal = beyond + ".";
    return out;
  }
  switch (size.size_case) {
    case SizeCase::kIcrp: {
      const Icrp66Table& table = *data.icrp66;
      NoteIcrpOutside(out, size.amad, table);
      out.first = size.amad;
      out.parameters.size_case += "icrp";
      out.parameters.amad = size.amad;
      out.fractions = Icrp66DepositionFractions(table, size.amad);
      break;
    }
    case SizeCase::kMono:
      NoteMonoOutside(out, size.ad, *data.grid);
      out.first = size.ad;
      out.parameters.size_case += "mono";
      out.parameters.ad = size.ad;
      out.fractions = MonoDepositionFractions(*data.grid, size.ad);
      break;
    case SizeCase::kLogNormal:
      LogNormal(size, *data.grid, out);
      break;
    case SizeCase::kArbitrary:
      ArbitraryDeposition(size, *data.grid, out);
      return out;
  }
  if (out.refusal.empty() && !AllFinite(out.fractions)) {
    out.refusal = "This size lies too far outside the deposition tables; nothing is written.";
  }
  return out;
}

}  // namespace radikon
