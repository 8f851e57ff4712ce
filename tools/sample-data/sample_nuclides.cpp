#include "sample-data/sample_nuclides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "data/nuclide_index.h"

namespace radikon::sample {

namespace {

// The radionuclides of the sample: isomers, noble gases, short-lived nuclides, chain parents and
// alpha emitters, and at least one of every element that has data. Their facts come from ICRP 107.
constexpr std::array<std::string_view, 250> kSampleNames = {
    "Ac-225",  "Ac-227",  "Ac-228",  "Ag-110m", "Ag-111",  "Al-26",   "Al-28",   "Am-241",
    "Am-242",  "Am-242m", "Am-243",  "Ar-37",   "Ar-39",   "Ar-41",   "As-73",   "As-76",
    "At-211",  "Au-198",  "Au-199",  "Ba-133",  "Ba-137m", "Ba-140",  "Be-7",    "Bi-207",
    "Bi-210",  "Bi-212",  "Bi-214",  "Bk-249",  "Br-82",   "C-11",    "C-14",    "Ca-45",
    "Ca-47",   "Cd-109",  "Ce-139",  "Ce-141",  "Ce-144",  "Cf-249",  "Cf-252",  "Cl-36",
    "Cl-38",   "Cm-242",  "Cm-243",  "Cm-244",  "Cm-248",  "Co-57",   "Co-58",   "Co-60",
    "Cr-51",   "Cs-131",  "Cs-134",  "Cs-134m", "Cs-135",  "Cs-137",  "Cu-64",   "Cu-67",
    "Dy-165",  "Dy-166",  "Er-169",  "Er-171",  "Es-253",  "Es-254",  "Eu-152",  "Eu-154",
    "Eu-155",  "F-18",    "Fe-55",   "Fe-59",   "Fm-255",  "Fm-257",  "Fr-223",  "Ga-67",
    "Ga-68",   "Gd-153",  "Gd-159",  "Ge-68",   "Ge-71",   "H-3",     "Hf-175",  "Hf-181",
    "Hg-197",  "Hg-203",  "Ho-163",  "Ho-166",  "I-123",   "I-124",   "I-125",   "I-129",
    "I-131",   "I-132",   "I-133",   "I-135",   "In-111",  "In-113m", "In-114m", "In-115m",
    "Ir-192",  "K-40",    "K-42",    "Kr-81",   "Kr-83m",  "Kr-85",   "Kr-85m",  "Kr-87",
    "Kr-88",   "La-140",  "Lu-177",  "Lu-177m", "Mg-27",   "Mg-28",   "Mn-53",   "Mn-54",
    "Mn-56",   "Mo-99",   "N-13",    "N-16",    "Na-22",   "Na-24",   "Nb-93m",  "Nb-94",
    "Nb-95",   "Nb-95m",  "Nd-147",  "Ne-24",   "Ni-59",   "Ni-63",   "Ni-65",   "Np-237",
    "Np-238",  "Np-239",  "O-15",    "Os-185",  "Os-191",  "P-32",    "P-33",    "Pa-231",
    "Pa-233",  "Pa-234",  "Pa-234m", "Pb-203",  "Pb-210",  "Pb-212",  "Pb-214",  "Pd-103",
    "Pd-107",  "Pd-109",  "Pm-147",  "Pm-149",  "Po-210",  "Po-212",  "Po-214",  "Po-216",
    "Po-218",  "Pr-143",  "Pr-144",  "Pt-191",  "Pt-193",  "Pt-193m", "Pt-195m", "Pt-197",
    "Pu-238",  "Pu-239",  "Pu-240",  "Pu-241",  "Pu-242",  "Ra-223",  "Ra-224",  "Ra-226",
    "Ra-228",  "Rb-86",   "Rb-88",   "Re-186",  "Re-188",  "Rh-103m", "Rh-105",  "Rh-106",
    "Rn-219",  "Rn-220",  "Rn-222",  "Ru-103",  "Ru-106",  "S-35",    "Sb-124",  "Sb-125",
    "Sc-46",   "Sc-47",   "Se-75",   "Si-31",   "Sm-147",  "Sm-153",  "Sn-113",  "Sn-119m",
    "Sn-123",  "Sn-126",  "Sr-85",   "Sr-89",   "Sr-90",   "Ta-182",  "Tb-160",  "Tc-96",
    "Tc-99",   "Tc-99m",  "Te-125m", "Te-127",  "Te-132",  "Th-227",  "Th-228",  "Th-230",
    "Th-231",  "Th-232",  "Th-234",  "Ti-44",   "Ti-51",   "Tl-201",  "Tl-204",  "Tl-208",
    "Tm-170",  "Tm-171",  "U-232",   "U-233",   "U-234",   "U-235",   "U-236",   "U-237",
    "U-238",   "U-239",   "V-49",    "V-52",    "W-181",   "W-185",   "W-188",   "Xe-127",
    "Xe-131m", "Xe-133",  "Xe-133m", "Xe-135",  "Xe-135m", "Xe-138",  "Y-88",    "Y-90",
    "Y-91",    "Y-91m",   "Yb-169",  "Yb-175",  "Zn-65",   "Zn-69",   "Zn-69m",  "Zr-93",
    "Zr-95",   "Zr-97",
};

}  // namespace

int SampleNuclide::F1Count() const {
  return chemistry ? static_cast<int>(chemistry->ingested.size()) : 0;
}

int SampleNuclide::InhalationSets() const {
  return chemistry ? 3 * static_cast<int>(chemistry->inhaled.size()) : 0;
}

int SampleNuclide::VaporForms() const {
  return chemistry ? static_cast<int>(chemistry->vapors.size()) : 0;
}

// The energies per decay are those of the ICRP 107 index. Two things the model needs are not in
// it, and are made up for the illustrative coefficients only:
//
// - Spontaneous fission: the index's energies hold no fission fragments (Cf-252 has 6.0177 MeV
//   of alpha energy per decay and nothing more of high LET). Each fission is given 180 MeV,
//   deposited where it is emitted like alpha energy.
//
// - How penetrating the photons are. The index gives no single photon energies, only the photon
//   energy emitted per decay and the air kerma it gives. Air absorbs nearly the same share of a
//   photon's energy from about 100 keV to 2 MeV, much more of softer photons, and a little less
//   of harder ones; so the kerma per MeV emitted, against that of Ba-137m (nearly all of
//   its photon energy in one gamma ray of 662 keV), tells soft from hard: a ratio r gives an
//   effective energy of 0.662 MeV / r^(5/3) (the power is an illustrative choice, not fitted to a
//   table), between 10 keV and 10 MeV. A ratio below 0.5 cannot come from photons the kerma counts:
//   such photons are too soft for it and get 10 keV. The air-kerma coefficient serves here, not the
//   rate constant: the rate constant is far below the coefficient for positron emitters (C-11:
//   0 against 3.862e-17 Gy m2/(Bq s)), whose annihilation photons the photon energy per decay
//   counts.
Emissions EmissionsOf(const DecayNuclide& nuclide) {
  Emissions e;
  e.alpha = nuclide.alpha_mev.value;
  e.electron = nuclide.electron_mev.value;
  e.photon = nuclide.photon_mev.value;
  for (const DecayDaughter& d : nuclide.daughters) {
    if (d.IsFission()) e.alpha += 180.0 * d.branching.value;
  }
  if (e.photon <= 0) return e;
  const DecayNuclide* reference = FindDecayNuclide("Ba-137m");
  if (reference == nullptr) throw std::logic_error("Ba-137m is missing from ICRP 107");
  const double reference_kerma_per_mev =
      reference->air_kerma_coefficient.value / reference->photon_mev.value;
  const double ratio = nuclide.air_kerma_coefficient.value / e.photon / reference_kerma_per_mev;
  constexpr double kSoftest = 0.01, kHardest = 10.0;
  e.photon_effective_mev =
      ratio < 0.5 ? kSoftest : std::clamp(0.662 / std::pow(ratio, 5.0 / 3.0), kSoftest, kHardest);
  return e;
}

namespace {

std::vector<SampleNuclide> MakeNuclides() {
  std::vector<SampleNuclide> list;
  for (const std::string_view name : kSampleNames) {
    const DecayNuclide* d = FindDecayNuclide(name);
    if (d == nullptr) throw std::logic_error(std::string(name) + " is not an ICRP 107 nuclide");
    SampleNuclide n;
    n.decay = d;
    n.name = d->name;
    n.key = PadNuclideName(n.name).substr(0, 2);
    n.half_life_seconds = d->half_life.seconds;
    n.chemistry =
        n.half_life_seconds < kShortestInternalHalfLifeSeconds ? nullptr : ChemistryOf(n.key);
    n.high_let = n.chemistry != nullptr && EmissionsOf(*d).alpha > 0;
    list.push_back(std::move(n));
  }
  // Every other nuclide of ICRP 107 comes with its decay data and computed external tables alone.
  for (const DecayNuclide& d : Icrp107Nuclides()) {
    const bool tabulated = std::any_of(list.begin(), list.end(),
                                       [&](const SampleNuclide& n) { return n.decay == &d; });
    if (tabulated) continue;
    SampleNuclide n;
    n.decay = &d;
    n.name = d.name;
    n.key = PadNuclideName(n.name).substr(0, 2);
    n.half_life_seconds = d.half_life.seconds;
    n.decay_only = true;
    list.push_back(std::move(n));
  }
  // The index is searched by the blank-padded name in unsigned byte order.
  std::sort(list.begin(), list.end(), [](const SampleNuclide& a, const SampleNuclide& b) {
    return PadNuclideName(a.name) < PadNuclideName(b.name);
  });
  return list;
}

}  // namespace

const std::vector<SampleNuclide>& SampleNuclides() {
  static const std::vector<SampleNuclide> list = MakeNuclides();
  return list;
}

}  // namespace radikon::sample
