#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace radikon::sample {

// How the sample data set pictures the chemistry of each element: where absorbed activity goes
// and how long it stays, the gut-uptake fractions of its ingested forms, its inhaled chemical
// forms and its vapour forms. These are rough, textbook-style figures chosen so that the
// illustrative coefficients behave like real ones (bone seekers, thyroid, liver, whole body);
// they are not biokinetic models from any publication and give no reference values.

enum class Tissue { kWholeBody, kSkeleton, kLiver, kKidneys, kThyroid, kSpleen, kRedMarrow };

// A share of the activity reaching the blood, retained in one tissue with a biological
// half-time.
struct SystemicPart {
  Tissue tissue;
  double fraction;
  double half_time_days;
};

struct IngestedForm {
  double f1;  // gut-uptake fraction of adults
  std::string_view description;
};

struct InhaledForm {
  double f1;  // gut-uptake fraction of type F; types M and S take at most 0.1 and 0.01
  std::string_view description;
};

struct VaporForm {
  std::string_view description;
  double uptake;          // fraction of the inhaled activity that reaches the blood
  double half_time_days;  // biological half-time; 0 keeps the element's own
};

struct ElementChemistry {
  std::string_view key;  // element key: "Cs", "H-"
  std::vector<SystemicPart> systemic;
  std::vector<IngestedForm> ingested;  // one per f1 value of the ingestion tables
  std::vector<InhaledForm> inhaled;    // one or two chemical forms, three sets (F, M, S) each
  std::vector<VaporForm> vapors;
};

// The chemistry of an element by its key; nullptr for the noble gases, which have external
// data only.
const ElementChemistry* ChemistryOf(std::string_view key);

// Every element with chemistry, in the order of the table (by atomic number).
const std::vector<ElementChemistry>& AllChemistry();

}  // namespace radikon::sample
