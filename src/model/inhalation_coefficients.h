#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/nuclide_index.h"
#include "deposition/deposition_table.h"
#include "model/effective_dose.h"
#include "model/region_doses.h"
#include "model/vapour_doses.h"

namespace radikon {

// A nuclide's inhalation coefficients for one aerosol: the organ doses of every set (absorption
// types F, M, S of one or two chemical forms) and age group, summed over the regions with the
// aerosol's deposition fractions; with the remainder and effective doses for committed doses;
// and the vapour forms, which do not depend on the aerosol.
struct InhalationCoefficients {
  DoseKind kind = DoseKind::kCommitted;
  RegionDoses regions;  // the organ columns, f1 labels, stored name and LET of the region files
  OrganDoses organs;    // [set][age][column]
  EffectiveDoses effective;  // committed doses only
  // The descriptions of the first and second chemical form (sets 1-3 and 4-6), as stored;
  // empty where the nuclide has one form.
  std::array<std::string, 2> descriptions;
  std::optional<VapourDoses> vapour;
  DataOrigin origin;
};

// The sets of the record (InhSetCount from InhDoseRec or InhAcuteRec) and its vapour forms,
// combined with `deposition`. `f1_from` says which region file's f1 labels the sets show.
std::optional<InhalationCoefficients> LoadInhalationCoefficients(
    LoadedData& data, const NuclideRecord& record, DoseKind kind,
    const DepositionFractions& deposition, F1LabelsFrom f1_from, LoadError* err);

// The form description a set's heading shows, trimmed, or empty with one form.
std::string FormOfSet(const InhalationCoefficients& coefficients, std::size_t set);

}  // namespace radikon
