/*
 * Combines a nuclide's region doses with an aerosol's deposition fractions into organ doses and
 * adds the vapour forms. The steps build on each other: the regions give the sets and labels, the
 * organ doses are summed from them, and the effective doses are computed from the low-LET organ
 * doses. A failure to load regions or vapour discards the whole result.
 */
#include "model/inhalation_coefficients.h"

#include "data/text_clean.h"
#include "model/form_descriptions.h"
#include "model/record_spans.h"

namespace radikon {

std::optional<InhalationCoefficients> LoadInhalationCoefficients(
    LoadedData& data, const NuclideRecord& record, DoseKind kind,
    const DepositionFractions& deposition, F1LabelsFrom f1_from, LoadError* err) {
  const bool committed = kind == DoseKind::kCommitted;
  const PointedFile regions_file = committed ? PointedFile::kRegionDose : PointedFile::kRegionAcute;
  if (auto refused = CountError(record, regions_file)) {
    *err = std::move(*refused);
    return std::nullopt;
  }
  const RecordSpan region_span = RecordsOf(record, regions_file);
  const RecordSpan vapour_span =
      RecordsOf(record, committed ? PointedFile::kVapourDose : PointedFile::kVapourAcute);
  const int set_count = record.InhSetCount;
  const int form_count = record.VapFormCount;
  InhalationCoefficients coefficients;
  coefficients.kind = kind;
  std::vector<DataOrigin> origins = {RegionOrigin(data, kind)};
  // The vapour file has a say in the combined origin only when the nuclide has vapour forms.
  if (form_count > 0) origins.push_back(VapourOrigin(data, kind));
  coefficients.origin = CombinedOrigin(origins);

  auto regions = RedDose(data, kind, region_span, f1_from, err);
  if (!regions) return std::nullopt;
  coefficients.regions = std::move(*regions);
  if (set_count > 3) {
    // Three sets make one chemical form, so six sets ask for 6 / 3 = 2 descriptions. With three
    // sets or fewer both stay empty.
    const auto descriptions = ReadFormDescriptions(
        data, kInhalationDescriptionsFile, coefficients.regions.nuclide_name, set_count / 3);
    for (std::size_t f = 0; f < 2 && f < descriptions.size(); ++f) {
      coefficients.descriptions[f] = descriptions[f];
    }
  }
  coefficients.organs = CombineRegions(deposition, coefficients.regions);
  if (committed) {
    coefficients.effective = EffectiveDose(coefficients.regions.labels, coefficients.organs.low);
  }
  if (form_count > 0) {
    coefficients.vapour = LoadVapourDoses(data, kind, vapour_span, err);
    // Because a failed load returns here, an empty `vapour` in a returned result means that the
    // nuclide has no vapour forms.
    if (!coefficients.vapour) return std::nullopt;
  }
  return coefficients;
}

std::string FormOfSet(const InhalationCoefficients& coefficients, std::size_t set) {
  // Sets count from 0 here: set 2 is the last of the first form and set 3 the first of the second.
  return coefficients.regions.f1.size() > 3 ? Trim(coefficients.descriptions[set < 3 ? 0 : 1])
                                            : std::string();
}

}  // namespace radikon
