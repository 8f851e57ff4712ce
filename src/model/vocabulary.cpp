/*
 * Translates between the enums of the data model and the words used for them in files, messages
 * and user input. Lookups from text ignore letter case and return nothing for an unknown word,
 * except for quantities, where an unrecognised label is taken as an organ's name. The tables they
 * search are declared in the headers.
 */
#include "model/vocabulary.h"

#include <string>

#include "data/ascii.h"

namespace radikon {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase(a, b);
}

}  // namespace

std::string AgeGroupNameList() {
  std::string list;
  // One index serves both arrays, so names and aliases must keep the same order and length.
  for (std::size_t a = 0; a < kAgeGroupNames.size(); ++a) {
    if (!list.empty()) list += ", ";
    list += '"';
    list += kAgeGroupNames[a];
    list += "\" (";
    list += kAgeGroupAliases[a];
    list += ')';
  }
  return list;
}

std::optional<AgeGroup> AgeGroupFromName(std::string_view name) {
  for (std::size_t a = 0; a < kAgeGroupNames.size(); ++a) {
    if (SameIgnoringCase(name, kAgeGroupNames[a]) || SameIgnoringCase(name, kAgeGroupAliases[a])) {
      // The position in the name tables becomes the enum value, so their order must also be that
      // of AgeGroup.
      return AgeGroupAt(a);
    }
  }
  return std::nullopt;
}

namespace {

// Strips spaces but not tabs, and returns a view into the caller's text.
std::string_view Trimmed(std::string_view label) {
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  return label;
}

}  // namespace

Quantity QuantityOfLabel(std::string_view label) {
  label = Trimmed(label);
  if (SameIgnoringCase(label, "E") || SameIgnoringCase(label, kEffectiveName)) {
    return {QuantityKind::kEffective, {}};
  }
  // The label is copied, so the quantity does not depend on the text it came from. "REMAINDER"
  // also ends here, as an organ of that name; kRemainder is never produced from a label.
  return {QuantityKind::kOrgan, std::string(label)};
}

std::string_view NameOf(const Quantity& quantity) {
  switch (quantity.kind) {
    case QuantityKind::kEffective:
      return kEffectiveName;
    case QuantityKind::kRemainder:
      return kRemainderName;
    case QuantityKind::kOrgan:
      break;
  }
  // For an organ the view points into the quantity passed in and must not outlive it; the two
  // fixed names have no such limit.
  return quantity.organ;
}

std::string QuantityName(std::string_view label) {
  // The copy is made while the temporary quantity still exists; returning the view itself would
  // leave it dangling.
  return std::string(NameOf(QuantityOfLabel(label)));
}

std::optional<Tissue> TissueOfLabel(std::string_view label) {
  label = Trimmed(label);
  for (const TissueLabel& t : kTissueLabels) {
    if (SameIgnoringCase(label, t.label)) return t.tissue;
  }
  return std::nullopt;
}

std::string_view MeasureName(Measure measure) {
  switch (measure) {
    case Measure::kEquivalentDose:
      return "equivalent dose";
    case Measure::kEffectiveDose:
      return "effective dose";
    case Measure::kEffectiveDoseEquivalent:
      return "effective dose equivalent";
    case Measure::kAbsorbedDose:
      return "absorbed dose";
    case Measure::kMortalityRisk:
      return "mortality risk";
    case Measure::kMorbidityRisk:
      return "morbidity risk";
    case Measure::kDepositionFraction:
      return "deposition fraction";
    case Measure::kDecayLine:
      return "decay line";
    case Measure::kHalfLife:
      return "half-life";
    case Measure::kDecayModes:
      return "decay modes";
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

std::optional<AbsorptionType> AbsorptionTypeFromLetter(std::string_view letter) {
  // The length test comes first, so that an empty text never has its first character read; "FM" is
  // refused here too.
  if (letter.size() != 1) return std::nullopt;
  switch (AsciiLower(letter[0])) {
    case 'f':
      return AbsorptionType::kF;
    case 'm':
      return AbsorptionType::kM;
    case 's':
      return AbsorptionType::kS;
  }
  return std::nullopt;
}

}  // namespace radikon
