/*
 * Holds a table with the chemistry of each element in the sample data and finds elements in it by
 * key. MakeTable runs once, on the first call of AllChemistry, and ChemistryOf returns pointers
 * into that same table, which stay valid because it is const and never rebuilt. In every row the
 * systemic fractions add up to 1, and the whole-body part comes last and takes what the named
 * tissues leave. The lengths of the form lists decide how many sets of rows the coefficient files
 * get for an element.
 */
#include "sample-data/chemistry.h"

namespace radikon::sample {

namespace {

// Short names that keep the rows below readable. They are tissues, not element symbols: K is the
// kidneys while "K-" is a key, and likewise W and "W-" or S and "S-". A new row must keep the
// fractions of its parts adding up to 1.
constexpr Tissue W = Tissue::kWholeBody;
constexpr Tissue B = Tissue::kSkeleton;
constexpr Tissue L = Tissue::kLiver;
constexpr Tissue K = Tissue::kKidneys;
constexpr Tissue T = Tissue::kThyroid;
constexpr Tissue S = Tissue::kSpleen;
constexpr Tissue M = Tissue::kRedMarrow;

constexpr std::string_view kAll = "All compounds";

// An element with one ingested and one inhaled form.
ElementChemistry Simple(std::string_view key, double f1, std::vector<SystemicPart> systemic) {
  // The same f1 serves the ingested and the inhaled form, and there is no vapour, so an element
  // that differs in either respect is written out in full. The braces follow the field order of
  // ElementChemistry. The key is kept as a view, so its text must outlive the table, as a literal
  // does.
  return {key, std::move(systemic), {{f1, kAll}}, {{f1, kAll}}, {}};
}

std::vector<ElementChemistry> MakeTable() {
  std::vector<ElementChemistry> t;
  // A vapour half-time of 0 keeps the element's own, here 10 days. The two vapours differ only in
  // uptake: of the same inhaled activity, HT brings a ten-thousandth of what HTO brings to the
  // blood.
  t.push_back(
      {"H-",
       {{W, 1.0, 10}},
       {{1.0, kAll}},
       {{1.0, kAll}},
       {{"Tritiated water vapour (HTO)", 1.0, 0}, {"Elemental tritium gas (HT)", 1.0e-4, 0}}});
  t.push_back(Simple("Be", 0.005, {{B, 0.4, 1500}, {W, 0.6, 15}}));
  // These vapours carry half-times of their own, 0.03 and 0.15 days, in place of the element's 40.
  t.push_back({"C-",
               {{W, 1.0, 40}},
               {{1.0, kAll}},
               {{1.0, kAll}},
               {{"Carbon dioxide (CO2)", 1.0, 0.03}, {"Carbon monoxide (CO)", 0.4, 0.15}}});
  t.push_back(Simple("N-", 1.0, {{W, 1.0, 0.1}}));
  t.push_back(Simple("O-", 1.0, {{W, 1.0, 10}}));
  t.push_back(Simple("F-", 1.0, {{B, 0.5, 3000}, {W, 0.5, 0.3}}));
  t.push_back(Simple("Na", 1.0, {{W, 1.0, 10}}));
  t.push_back(Simple("Mg", 0.5, {{B, 0.3, 1000}, {W, 0.7, 5}}));
  t.push_back(Simple("Al", 0.01, {{B, 0.3, 1000}, {W, 0.7, 10}}));
  t.push_back(Simple("Si", 0.01, {{W, 1.0, 1}}));
  t.push_back(Simple("P-", 0.8, {{B, 0.3, 3000}, {W, 0.7, 19}}));
  t.push_back({"S-",
               {{W, 1.0, 20}},
               {{1.0, kAll}},
               {{0.8, kAll}},
               {{"Sulphur dioxide (SO2)", 0.85, 0}, {"Carbon disulphide (CS2)", 0.7, 0}}});
  t.push_back(Simple("Cl", 1.0, {{W, 1.0, 10}}));
  t.push_back(Simple("K-", 1.0, {{W, 1.0, 30}}));
  t.push_back(Simple("Ca", 0.3, {{B, 0.45, 4000}, {W, 0.55, 5}}));
  t.push_back(Simple("Sc", 1.0e-4, {{L, 0.15, 3500}, {B, 0.15, 3500}, {W, 0.7, 3500}}));
  t.push_back(Simple("Ti", 0.01, {{W, 1.0, 600}}));
  t.push_back(Simple("V-", 0.01, {{B, 0.1, 10000}, {W, 0.9, 10}}));
  // The form lists need not be equally long. Two ingested forms give two sets of six age rows,
  // while the one inhaled form gives three sets, one for each of types F, M and S.
  t.push_back({"Cr",
               {{W, 1.0, 20}},
               {{0.1, "Hexavalent compounds"}, {0.01, "Trivalent compounds"}},
               {{0.1, kAll}},
               {}});
  t.push_back(Simple("Mn", 0.1, {{L, 0.35, 40}, {B, 0.35, 40}, {W, 0.3, 40}}));
  t.push_back(Simple("Fe", 0.1, {{M, 0.2, 2000}, {L, 0.3, 2000}, {W, 0.5, 2000}}));
  t.push_back({"Co",
               {{L, 0.05, 60}, {W, 0.95, 60}},
               {{0.1, "Unspecified compounds"}, {0.05, "Oxides, hydroxides, inorganic compounds"}},
               {{0.1, "Unspecified compounds"}, {0.05, "Oxides and hydroxides"}},
               {}});
  t.push_back(Simple("Ni", 0.05, {{K, 0.1, 1200}, {W, 0.9, 1200}}));
  t.push_back(Simple("Cu", 0.5, {{L, 0.5, 40}, {W, 0.5, 40}}));
  t.push_back(Simple("Zn", 0.5, {{W, 1.0, 400}}));
  t.push_back(Simple("Ga", 0.001, {{B, 0.3, 50}, {L, 0.1, 50}, {W, 0.6, 50}}));
  t.push_back(Simple("Ge", 1.0, {{K, 0.1, 1}, {W, 0.9, 1}}));
  t.push_back(Simple("As", 0.5, {{W, 1.0, 10}}));
  t.push_back(Simple("Se", 0.8, {{L, 0.1, 100}, {W, 0.9, 100}}));
  t.push_back(Simple("Br", 1.0, {{W, 1.0, 10}}));
  t.push_back(Simple("Rb", 1.0, {{W, 1.0, 45}}));
  t.push_back({"Sr",
               {{B, 0.4, 2000}, {W, 0.6, 3}},
               {{0.3, "Unspecified compounds"}, {0.01, "Strontium titanate (SrTiO3)"}},
               {{0.3, "Unspecified compounds"}, {0.01, "Strontium titanate (SrTiO3)"}},
               {}});
  t.push_back(Simple("Y-", 1.0e-4, {{B, 0.5, 3500}, {L, 0.15, 3500}, {W, 0.35, 3500}}));
  t.push_back(Simple("Zr", 0.002, {{B, 0.5, 8000}, {W, 0.5, 7}}));
  t.push_back(Simple("Nb", 0.01, {{B, 0.4, 3000}, {W, 0.6, 20}}));
  t.push_back(Simple("Mo", 1.0, {{L, 0.1, 50}, {K, 0.01, 50}, {W, 0.89, 50}}));
  t.push_back(Simple("Tc", 0.5, {{T, 0.04, 0.5}, {W, 0.96, 1.6}}));
  t.push_back({"Ru",
               {{W, 1.0, 35}},
               {{0.05, kAll}},
               {{0.05, kAll}},
               {{"Ruthenium tetroxide (RuO4)", 1.0, 0}}});
  t.push_back(Simple("Rh", 0.05, {{W, 1.0, 8}}));
  t.push_back(Simple("Pd", 0.005, {{K, 0.1, 10}, {L, 0.1, 10}, {W, 0.8, 10}}));
  t.push_back(Simple("Ag", 0.05, {{L, 0.8, 50}, {W, 0.2, 50}}));
  t.push_back(Simple("Cd", 0.05, {{K, 0.3, 9000}, {L, 0.3, 9000}, {W, 0.4, 25}}));
  t.push_back(Simple("In", 0.02, {{L, 0.3, 70}, {K, 0.1, 70}, {M, 0.2, 70}, {W, 0.4, 70}}));
  t.push_back(Simple("Sn", 0.02, {{B, 0.35, 400}, {W, 0.65, 4}}));
  t.push_back(Simple("Sb", 0.1, {{B, 0.4, 100}, {L, 0.05, 100}, {W, 0.55, 5}}));
  t.push_back({"Te",
               {{B, 0.25, 10000}, {W, 0.75, 20}},
               {{0.3, kAll}},
               {{0.3, kAll}},
               {{"Tellurium vapour", 1.0, 0}}});
  // Of the activity reaching the blood, 30% stays in the thyroid with a half-time of 80 days and
  // 70% leaves the body with one of 0.25 days, so the thyroid part governs the later dose.
  t.push_back({"I-",
               {{T, 0.3, 80}, {W, 0.7, 0.25}},
               {{1.0, kAll}},
               {{1.0, kAll}},
               {{"Elemental iodine (I2)", 1.0, 0}, {"Methyl iodide (CH3I)", 0.7, 0}}});
  t.push_back(Simple("Cs", 1.0, {{W, 1.0, 110}}));
  t.push_back(Simple("Ba", 0.2, {{B, 0.5, 1000}, {W, 0.5, 3}}));
  // Fifteen elements share one row. The braces build a fresh list on each turn, which matters
  // because Simple moves its argument into the row.
  for (std::string_view key :
       {"La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu"}) {
    t.push_back(Simple(key, 5.0e-4, {{L, 0.5, 3500}, {B, 0.3, 3500}, {W, 0.2, 3500}}));
  }
  t.push_back(Simple("Hf", 0.002, {{B, 0.3, 1000}, {L, 0.1, 1000}, {W, 0.6, 1000}}));
  t.push_back(Simple("Ta", 0.001, {{B, 0.2, 100}, {W, 0.8, 100}}));
  t.push_back(Simple("W-", 0.3, {{B, 0.2, 1000}, {W, 0.8, 5}}));
  t.push_back(Simple("Re", 0.8, {{T, 0.03, 0.5}, {W, 0.97, 1.6}}));
  t.push_back(Simple("Os", 0.01, {{L, 0.2, 40}, {K, 0.1, 40}, {W, 0.7, 40}}));
  t.push_back(Simple("Ir", 0.01, {{L, 0.2, 50}, {K, 0.05, 50}, {W, 0.75, 50}}));
  t.push_back(Simple("Pt", 0.01, {{L, 0.1, 10}, {K, 0.1, 10}, {W, 0.8, 10}}));
  t.push_back(Simple("Au", 0.1, {{K, 0.1, 10}, {W, 0.9, 10}}));
  // The order of the forms counts. The vapour rows are labelled with the f1 of the first ingested
  // form, so they carry 0.02 and not the 1.0 of methyl mercury.
  t.push_back({"Hg",
               {{K, 0.8, 40}, {W, 0.2, 40}},
               {{0.02, "Inorganic compounds"}, {1.0, "Methyl mercury"}},
               {{0.02, kAll}},
               {{"Elemental mercury vapour", 0.7, 0}}});
  t.push_back(Simple("Tl", 1.0, {{W, 1.0, 10}}));
  t.push_back(Simple("Pb", 0.2, {{B, 0.5, 3000}, {L, 0.1, 12}, {K, 0.05, 12}, {W, 0.35, 12}}));
  t.push_back(Simple("Bi", 0.05, {{K, 0.4, 5}, {W, 0.6, 5}}));
  t.push_back(
      Simple("Po", 0.1, {{L, 0.3, 50}, {K, 0.1, 50}, {S, 0.1, 50}, {M, 0.1, 50}, {W, 0.4, 50}}));
  t.push_back(Simple("At", 1.0, {{T, 0.05, 80}, {W, 0.95, 1}}));
  t.push_back(Simple("Fr", 1.0, {{W, 1.0, 10}}));
  t.push_back(Simple("Ra", 0.2, {{B, 0.1, 1000}, {W, 0.9, 10}}));
  for (std::string_view key : {"Ac", "Pa", "Np", "Am", "Cm", "Bk", "Cf", "Es", "Fm"}) {
    t.push_back(Simple(key, 5.0e-4, {{B, 0.5, 15000}, {L, 0.3, 15000}, {W, 0.2, 15000}}));
  }
  t.push_back(Simple("Th", 5.0e-4, {{B, 0.7, 8000}, {L, 0.05, 700}, {W, 0.25, 700}}));
  // The inhaled f1 is the type F value, and the writer caps it for the other types. The first form
  // gives 0.02 for F, 0.02 for M (cap 0.1) and 0.01 for S (cap 0.01); the second stays at 0.002
  // throughout.
  t.push_back({"U-",
               {{B, 0.1, 1000}, {K, 0.1, 15}, {L, 0.05, 15}, {W, 0.75, 2}},
               {{0.02, "Soluble compounds"}, {0.002, "Relatively insoluble compounds (UO2, U3O8)"}},
               {{0.02, "Soluble compounds (UF6, UO2F2, uranyl nitrate)"},
                {0.002, "Insoluble oxides (UO2, U3O8)"}},
               {}});
  // Three ingested and two inhaled forms make 18 age rows of ingestion and six inhalation sets.
  // The inhalation risk is worked out from the first inhaled form alone, so swapping the two would
  // change it.
  t.push_back(
      {"Pu",
       {{B, 0.5, 18000}, {L, 0.3, 7000}, {W, 0.2, 7000}},
       {{5.0e-4, "Unspecified compounds"}, {1.0e-4, "Nitrates"}, {1.0e-5, "Insoluble oxides"}},
       {{5.0e-4, "Nitrates and other soluble compounds"}, {1.0e-5, "Insoluble oxides"}},
       {}});
  return t;
}

}  // namespace

const std::vector<ElementChemistry>& AllChemistry() {
  // A local static is built on the first call, and the language guarantees that this happens once
  // even when threads call together.
  static const std::vector<ElementChemistry> table = MakeTable();
  return table;
}

// Scans the table for an exact match, so one-letter symbols need their dash: "I-" is found, "I" is
// not. The caller must test for nullptr before using the result.
const ElementChemistry* ChemistryOf(std::string_view key) {
  for (const auto& element : AllChemistry()) {
    if (element.key == key) return &element;
  }
  return nullptr;
}

}  // namespace radikon::sample
