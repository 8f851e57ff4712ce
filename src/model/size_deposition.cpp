#include "model/size_deposition.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "data/template_format.h"
#include "data/text_clean.h"
#include "deposition/log_normal.h"

namespace radikon {

namespace {

std::string ShownSize(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// Sizes outside a table are used as they are, with a warning that names the table's range.
void WarnOutside(SizedDeposition& out, std::string_view what, double size, std::string_view table,
                 double first, double last, std::string_view then) {
  if (size >= first && size <= last) return;
  std::string warning = "Warning: ";
  warning += what;
  warning += ' ';
  warning += ShownSize(size);
  warning += " um is outside ";
  warning += table;
  warning += " (";
  warning += ShownSize(first);
  warning += " to ";
  warning += ShownSize(last);
  warning += " um); ";
  warning += then;
  warning += ".";
  out.warnings.push_back(std::move(warning));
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
  if (bounds->lo < grid.diameter.front() || bounds->hi > grid.diameter.back()) {
    std::string warning = "Warning: sizes ";
    warning += ShownSize(bounds->lo);
    warning += " to ";
    warning += ShownSize(bounds->hi);
    warning += " um leave RADIKON.DEP (";
    warning += ShownSize(grid.diameter.front());
    warning += " to ";
    warning += ShownSize(grid.diameter.back());
    warning += " um); its end pieces are extended.";
    out.warnings.push_back(std::move(warning));
  }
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
  switch (size.size_case) {
    case SizeCase::kIcrp: {
      const Icrp66Table& table = *data.icrp66;
      WarnOutside(out, "AMAD", size.amad, "ICRP66.TXT", table.amad.front(), table.amad.back(),
                  "the end column is used");
      out.first = size.amad;
      out.parameters.size_case += "icrp";
      out.parameters.amad = size.amad;
      out.fractions = Icrp66DepositionFractions(table, size.amad);
      break;
    }
    case SizeCase::kMono:
      WarnOutside(out, "AD", size.ad, "RADIKON.DEP", data.grid->diameter.front(),
                  data.grid->diameter.back(), "its end pieces are extended");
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
