#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "model/size_limits.h"

namespace radikon {

// The four ways an inhalation report learns the aerosol's size.
enum class SizeCase { kMono, kIcrp, kLogNormal, kArbitrary };

// How the deposition of an aerosol was computed, with the values it used. Only the values of
// the size case are set.
struct SizeParameters {
  std::string size_case;  // "mono", "icrp", "lognormal" or "arbitrary"
  std::optional<double> ad;
  std::optional<double> amad;
  std::optional<double> sg;
  std::string aerosol_file;  // "Input/<name>" for an aerosol file
  // An aerosol file's mean diameter (the dose tables head it as the AMAD) and median.
  std::optional<double> mean;
  std::optional<double> median;
  // A size inside the limits but outside the table its values come from: the size the values
  // belong to where it is not the one asked for (an ICRP AMAD beyond ICRP66.TXT takes the values
  // of the table's end column), and one line that says so (the size asked for, the table's range,
  // what the values are). Both empty where the values belong to the size asked for, as tabulated.
  std::optional<double> values_size;
  std::string size_note;
};

// An aerosol as a user gives it, once a dialog or a command line has resolved it.
struct AerosolSize {
  SizeCase size_case = SizeCase::kIcrp;
  double ad = 0;    // um, mono-dispersed
  double amad = 0;  // um, ICRP default aerosol and log-normal
  double sg = 0;    // log-normal
  // Arbitrary: the aerosol file as read, and its name as shown ("Input/bimodal.inp").
  const AerosolDefinition* aerosol = nullptr;
  std::string aerosol_file;
};

// The deposition tables of a data root: ICRP AMAD sizes need ICRP66.TXT, the others
// RADIKON.DEP.
struct DepositionData {
  const DepositionFile* grid = nullptr;
  const Icrp66Table* icrp66 = nullptr;
};

// The deposition fractions of an aerosol, with what a user must be told about them.
struct SizedDeposition {
  DepositionFractions fractions{};
  // Sizes used although outside a table (the size note, as a warning), an integration resolved
  // only roughly: in the order the user is to read them, before the refusal if there is one.
  std::vector<std::string> warnings;
  // Why the size cannot be used, in words for the user; empty when it can.
  std::string refusal;
  SizeParameters parameters;
  // What the dose tables head as the size: AD, AMAD or an aerosol file's mean; S_g.
  double first = 0;
  double second = 0;
  // An aerosol file's normalised intervals, mean and median.
  std::optional<AerosolDeposition> aerosol;
};

// The one way from a size to deposition fractions, for reports, doses and plots alike. `data`
// must hold the table the size case needs.
SizedDeposition DepositionOfSize(const AerosolSize& size, const DepositionData& data);

}  // namespace radikon
