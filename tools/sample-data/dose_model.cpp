/*
 * Computes organ doses for an intake of 1 Bq with a simple compartment model. Each public dose
 * function creates a Tracker, feeds it the activity by its own route, and hands the decays counted
 * per source region to Doses, which turns them into energy absorbed per mass. Decays are counted
 * over 50 years for the committed dose and over 30 days for the acute ones. Ages are indices 0 to
 * 5, youngest first, and are not range-checked.
 */
#include "sample-data/dose_model.h"

#include <algorithm>
#include <cmath>

namespace radikon::sample {

namespace {

constexpr double kJoulePerMeV = 1.602176634e-13;
constexpr double kDay = 86400.0;
constexpr double kCommittedPeriod = 50 * 365.25 * kDay;
constexpr double kAcutePeriod = 30 * kDay;
constexpr double kAdultBodyMass = 70.0;
constexpr double kPhotonShare = 0.3;  // of the photon energy absorbed in the body

// The order carries meaning: kLabels is indexed by it, and DosesFrom gives the uniform dose in one
// loop to everything up to kHeart, while the entries after kHeart are assigned one by one.
enum Organ {
  kAdrenals,
  kUbWall,
  kBoneSur,
  kBrain,
  kBreasts,
  kStWall,
  kSiWall,
  kUliWall,
  kLliWall,
  kColon,
  kKidneys,
  kLiver,
  kLung,
  kMuscle,
  kOvaries,
  kPancreas,
  kRedMarrow,
  kSkin,
  kSpleen,
  kTestes,
  kThymus,
  kThyroid,
  kUterus,
  kEtReg,
  kHeart,
  kLnTh,
  kLnEt,
  kBbSec,
  kBbBas,
  kBronchiolarSec,
  kEt1Bas,
  kEt2Bas,
  kAi,
};

// One label per Organ, in the same order. "BB-SEC" and "bb-SEC" are different tissues that differ
// only in case, so labels must be compared case-sensitively.
constexpr std::array<std::string_view, kOrganCount> kLabels = {
    "ADRENALS", "UB_WALL",  "BONE_SUR", "BRAIN",   "BREASTS", "ST_WALL", "SI_WALL",
    "ULI_WALL", "LLI_WALL", "COLON",    "KIDNEYS", "LIVER",   "LUNG",    "MUSCLE",
    "OVARIES",  "PANCREAS", "R_MARROW", "SKIN",    "SPLEEN",  "TESTES",  "THYMUS",
    "THYROID",  "UTERUS",   "ET_REG",   "HEART",   "LN-TH",   "LN-ET",   "BB-SEC",
    "BB-BAS",   "bb-SEC",   "ET1-BAS",  "ET2-BAS", "AI"};

// Adult masses of the target tissues, kg.
constexpr double kSkeletonMass = 5.0;
// Has a case for each organ whose mass DosesFrom asks for; another organ would silently count as 1
// kg, so add its case before using it there.
constexpr double Mass(Organ o) {
  switch (o) {
    case kUbWall:
      return 0.045;
    case kStWall:
      return 0.15;
    case kSiWall:
      return 0.64;
    case kUliWall:
      return 0.21;
    case kLliWall:
      return 0.16;
    case kKidneys:
      return 0.31;
    case kLiver:
      return 1.8;
    case kLung:
      return 1.0;
    case kRedMarrow:
      return 1.5;
    case kSpleen:
      return 0.18;
    case kThyroid:
      return 0.02;
    case kEtReg:
      return 0.0155;
    default:
      return 1.0;
  }
}

// Body size of the age groups relative to the adult, and how strongly doses and turnover follow
// it.
constexpr std::array<double, 6> kBodyScale = {0.05, 0.14, 0.27, 0.46, 0.79, 1.0};
// The power softens the effect of size: for age 0, 0.05^0.7 is about 0.12, so the same decays give
// roughly 8 times the adult dose.
double MassScale(int age) {
  return std::pow(kBodyScale[static_cast<std::size_t>(age)], 0.7);
}
// Shortens biological half-times in the young: 0.05^0.3 is about 0.41, so 100 days become about 41
// at age 0.
double TurnoverScale(int age) {
  return std::pow(kBodyScale[static_cast<std::size_t>(age)], 0.3);
}

// Where decays happen.
enum Source {
  kSrcWholeBody,
  kSrcSkeleton,
  kSrcLiver,
  kSrcKidneys,
  kSrcThyroid,
  kSrcSpleen,
  kSrcRedMarrow,
  kSrcStomach,
  kSrcSmallIntestine,
  kSrcUpperLarge,
  kSrcLowerLarge,
  kSrcBladder,
  kSrcAlveolar,
  kSrcBronchiolar,
  kSrcBronchial,
  kSrcEt1,
  kSrcEt2,
  // Must stay last, as it sizes the arrays of Decays.
  kSourceCount
};

// Number of decays per source region (Bq times seconds), summed over each of the two periods.
struct Decays {
  std::array<double, kSourceCount> committed{};
  std::array<double, kSourceCount> acute{};
};

// Follows activity through the compartments of one intake.
class Tracker {
 public:
  Tracker(const SampleNuclide& nuclide, int age)
      : nuclide_(nuclide), age_(age), decay_(std::log(2.0) / nuclide.half_life_seconds) {}

  // `amount` Bq enters a compartment that it leaves at `removal` per second; returns what
  // leaves it other than by decay.
  double Compartment(Source source, double amount, double removal) {
    // Removal and decay compete, so the content falls as exp(-rate * t), and its integral over the
    // period is the number of decays. The share removal / rate passes on: a stay of 1 h with a
    // half-life of 1 h passes 1 / (1 + 0.693), about 0.59. The next compartment counts its periods
    // from zero again, without the delay spent here.
    const double rate = removal + decay_;
    decays_.committed[source] += amount * (1 - std::exp(-rate * kCommittedPeriod)) / rate;
    decays_.acute[source] += amount * (1 - std::exp(-rate * kAcutePeriod)) / rate;
    return amount * removal / rate;
  }

  // Takes a mean stay, not a half-time: the removal rate is 1 / seconds, where callers holding a
  // half-time pass ln 2 / half-time to Compartment.
  double MeanStay(Source source, double amount, double seconds) {
    return Compartment(source, amount, 1.0 / seconds);
  }

  void Systemic(double amount, const std::vector<SystemicPart>& parts) {
    if (amount <= 0) return;
    double excreted = 0;
    for (const SystemicPart& part : parts) {
      const double half_time = part.half_time_days * kDay * TurnoverScale(age_);
      excreted +=
          Compartment(SourceOf(part.tissue), amount * part.fraction, std::log(2.0) / half_time);
    }
    // Half of what the tissues release passes the bladder, with a mean stay of 4 h; the other half
    // is not followed further.
    MeanStay(kSrcBladder, 0.5 * excreted, 4 * 3600.0);
  }

  // Activity entering the stomach; f1 of what passes the small intestine reaches the blood.
  void GutPassage(double amount, double f1) {
    if (amount <= 0) return;
    const double to_si = MeanStay(kSrcStomach, amount, 1 * 3600.0);
    const double out_si = MeanStay(kSrcSmallIntestine, to_si, 4 * 3600.0);
    // Blood receives its share after the small intestine, so activity that decays earlier is never
    // absorbed. The remaining 1 - f1 goes on to the large intestine; with f1 = 1 nothing does.
    Systemic(f1 * out_si, nuclide_.chemistry->systemic);
    const double to_lli = MeanStay(kSrcUpperLarge, (1 - f1) * out_si, 13 * 3600.0);
    MeanStay(kSrcLowerLarge, to_lli, 24 * 3600.0);
  }

  const Decays& Result() const { return decays_; }

 private:
  static Source SourceOf(Tissue tissue) {
    switch (tissue) {
      case Tissue::kSkeleton:
        return kSrcSkeleton;
      case Tissue::kLiver:
        return kSrcLiver;
      case Tissue::kKidneys:
        return kSrcKidneys;
      case Tissue::kThyroid:
        return kSrcThyroid;
      case Tissue::kSpleen:
        return kSrcSpleen;
      case Tissue::kRedMarrow:
        return kSrcRedMarrow;
      // Leaves the switch for the return below, which also catches a tissue without a case of its
      // own.
      case Tissue::kWholeBody:
        break;
    }
    return kSrcWholeBody;
  }

  // Held by reference, so the nuclide must outlive the Tracker.
  const SampleNuclide& nuclide_;
  int age_;
  double decay_;
  Decays decays_;
};

// Organ doses from the decays, with `alpha` and `electron` MeV per decay absorbed locally and
// `photon` MeV per decay partly absorbed over the whole body.
std::array<double, kOrganCount> DosesFrom(const std::array<double, kSourceCount>& n, double alpha,
                                          double electron, double photon, int age) {
  std::array<double, kOrganCount> d{};
  const double scale = MassScale(age);
  // Gives gray (J/kg): 1e6 decays of 1 MeV in 1 kg of an adult make about 1.6e-7 Gy. Masses passed
  // in are adult ones; `scale` adapts them to the age.
  const auto per_kg = [&](double decays, double mev, double mass) {
    return decays * mev * kJoulePerMeV / (mass * scale);
  };
  const double local = alpha + electron;
  const double wall = 0.5 * electron + 0.01 * alpha;  // contents irradiating a wall

  // Uniform activity and the photons of every decay reach every organ.
  double all = 0;
  for (double x : n) all += x;
  const double uniform = per_kg(n[kSrcWholeBody], local, kAdultBodyMass) +
                         per_kg(all, kPhotonShare * photon, kAdultBodyMass);
  // Must come before the additions below, which build on this base.
  for (int k = 0; k <= kHeart; ++k) d[k] = uniform;

  const double skeleton_alpha = per_kg(n[kSrcSkeleton], alpha, kSkeletonMass);
  const double skeleton_electron = per_kg(n[kSrcSkeleton], electron, kSkeletonMass);
  // Skeletal alpha energy weighs heavily on the bone surfaces (6) and little on the marrow (0.2);
  // the marrow also receives the decays counted in its own source region.
  d[kBoneSur] += 6 * skeleton_alpha + 1.5 * skeleton_electron;
  d[kRedMarrow] += 0.2 * skeleton_alpha + skeleton_electron;
  d[kRedMarrow] += per_kg(n[kSrcRedMarrow], local, Mass(kRedMarrow));
  d[kLiver] += per_kg(n[kSrcLiver], local, Mass(kLiver));
  d[kKidneys] += per_kg(n[kSrcKidneys], local, Mass(kKidneys));
  d[kThyroid] += per_kg(n[kSrcThyroid], local, Mass(kThyroid));
  d[kSpleen] += per_kg(n[kSrcSpleen], local, Mass(kSpleen));
  d[kStWall] += per_kg(n[kSrcStomach], wall, Mass(kStWall));
  d[kSiWall] += per_kg(n[kSrcSmallIntestine], wall, Mass(kSiWall));
  d[kUliWall] += per_kg(n[kSrcUpperLarge], wall, Mass(kUliWall));
  d[kLliWall] += per_kg(n[kSrcLowerLarge], wall, Mass(kLliWall));
  d[kUbWall] += per_kg(n[kSrcBladder], wall, Mass(kUbWall));

  const double alveolar = per_kg(n[kSrcAlveolar], local, Mass(kLung));
  const double bronchiolar = per_kg(n[kSrcBronchiolar], local, Mass(kLung));
  const double bronchial = per_kg(n[kSrcBronchial], 3 * electron + alpha, Mass(kLung));
  d[kLung] += alveolar + 2 * bronchiolar + bronchial;
  const double et1 = per_kg(n[kSrcEt1], 0.5 * electron + 0.1 * alpha, Mass(kEtReg));
  const double et2 = per_kg(n[kSrcEt2], 0.5 * electron + 0.1 * alpha, Mass(kEtReg));
  d[kEtReg] += 0.3 * et1 + 0.7 * et2;

  // Average of the two walls weighted by mass: 0.21 / (0.21 + 0.16) = 0.568. Assigned rather than
  // added, because both walls already contain the uniform dose, and only after both are complete.
  d[kColon] = 0.568 * d[kUliWall] + 0.432 * d[kLliWall];
  d[kLnTh] = uniform + 2 * alveolar;
  // Takes the uniform part off before halving, so that it counts once.
  d[kLnEt] = uniform + 0.5 * (d[kEtReg] - uniform);
  d[kBbSec] = uniform + 1.5 * bronchial;
  d[kBbBas] = uniform + 0.8 * bronchial;
  d[kBronchiolarSec] = uniform + 1.2 * bronchiolar;
  d[kEt1Bas] = uniform + 1.2 * et1;
  d[kEt2Bas] = uniform + 1.2 * et2;
  d[kAi] = uniform + alveolar;
  return d;
}

// The committed dose weights alpha energy by 20; the acute doses are unweighted and split by
// radiation, electrons and photons in acute_low, alpha alone in acute_high.
OrganDoses Doses(const SampleNuclide& nuclide, const Decays& decays, int age) {
  const Emissions e = EmissionsOf(*nuclide.decay);
  OrganDoses out;
  out.committed = DosesFrom(decays.committed, 20 * e.alpha, e.electron, e.photon, age);
  out.acute_low = DosesFrom(decays.acute, 0, e.electron, e.photon, age);
  out.acute_high = DosesFrom(decays.acute, e.alpha, 0, 0, age);
  return out;
}

// Clearance of a deposit: half-time in days and the share that reaches the blood, per
// absorption type F, M, S.
struct Clearance {
  Source source;
  double half_time_days;
  std::array<double, 3> to_blood;
};

Clearance ClearanceOf(int region, int type) {
  static const std::array<Clearance, 9> kRegions = {{
      {kSrcAlveolar, 0, {1.0, 0.7, 0.05}},  // half-time by type, below
      {kSrcBronchiolar, 0.1, {1.0, 0.3, 0.01}},
      {kSrcBronchiolar, 2.0, {1.0, 0.4, 0.02}},
      {kSrcBronchiolar, 70, {1.0, 0.6, 0.05}},
      {kSrcBronchial, 0.1, {1.0, 0.3, 0.01}},
      {kSrcBronchial, 2.0, {1.0, 0.4, 0.02}},
      {kSrcBronchial, 70, {1.0, 0.6, 0.05}},
      {kSrcEt1, 1.0, {0.0, 0.0, 0.0}},
      {kSrcEt2, 0.1, {1.0, 0.1, 0.001}},
  }};
  Clearance c = kRegions[static_cast<std::size_t>(region)];
  // Replaces the 0 in the table's first row, which would otherwise make the caller divide by zero.
  if (region == 0) c.half_time_days = std::array<double, 3>{0.01, 100, 700}[type];
  // Type F clears within 0.01 day at most, so the 70-day rows drop to 0.01 while types M and S
  // keep 70. Region 7 (ET1) keeps its 1 day for every type.
  if (type == 0 && region != 7) c.half_time_days = std::min(c.half_time_days, 0.01);
  return c;
}

}  // namespace

const std::array<std::string_view, kOrganCount>& OrganLabels() {
  return kLabels;
}

// Raises absorption for age 0 only: tenfold below 0.01 (0.0005 becomes 0.005), otherwise doubled
// up to 1 (0.3 becomes 0.6, 0.8 becomes 1).
double AgeF1(double adult_f1, int age) {
  if (age != 0) return adult_f1;
  if (adult_f1 < 0.01) return 10 * adult_f1;
  return std::min(1.0, 2 * adult_f1);
}

// Uses f1 as given; a caller wanting the infant's value applies AgeF1 first.
OrganDoses IngestionDoses(const SampleNuclide& nuclide, double f1, int age) {
  Tracker t(nuclide, age);
  t.GutPassage(1.0, f1);
  return Doses(nuclide, t.Result(), age);
}

// The dose is per Bq deposited in the region, not per Bq inhaled. For region 0 and type M, the
// deposit clears with a half-time of 100 days, 0.7 of what clears going to the blood and 0.3 being
// swallowed, of which the gut absorbs f1 in turn.
OrganDoses RegionDoses(const SampleNuclide& nuclide, int region, int type, double f1, int age) {
  Tracker t(nuclide, age);
  const Clearance c = ClearanceOf(region, type);
  const double half_time = c.half_time_days * kDay;
  const double cleared = t.Compartment(c.source, 1.0, std::log(2.0) / half_time);
  const double blood = c.to_blood[static_cast<std::size_t>(type)];
  t.Systemic(blood * cleared, nuclide.chemistry->systemic);
  if (region != 7) t.GutPassage((1 - blood) * cleared, f1);  // ET1 is blown out of the nose
  return Doses(nuclide, t.Result(), age);
}

OrganDoses VaporDoses(const SampleNuclide& nuclide, const VaporForm& form, int age) {
  Tracker t(nuclide, age);
  // What is not taken up is breathed out again after a short stay in the airways.
  t.MeanStay(kSrcAlveolar, 1 - form.uptake, 0.01 * kDay);
  // A fixed 0.05 Bq, whatever the uptake. The value returned is dropped, since what leaves the
  // airways here goes no further.
  t.MeanStay(kSrcEt2, 0.05, 0.01 * kDay);
  // A positive half-time spreads the uptake evenly over the body, with that half-time still
  // shortened by age; otherwise the element's own systemic parts apply.
  if (form.half_time_days > 0) {
    t.Systemic(form.uptake, {{Tissue::kWholeBody, 1.0, form.half_time_days}});
  } else {
    t.Systemic(form.uptake, nuclide.chemistry->systemic);
  }
  return Doses(nuclide, t.Result(), age);
}

}  // namespace radikon::sample
