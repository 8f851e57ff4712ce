#pragma once

// The ICRP 66 respiratory-tract deposition model: the fraction of inhaled activity that deposits
// in each region of the airways, for a particle of given aerodynamic diameter, a reference
// subject and its daily activity budget. All diameters are in micrometres.

#include <array>
#include <string_view>

#include "deposition/deposition_table.h"

namespace radikon::deposition_model {

// ----- Particles -------------------------------------------------------------------------------

// Reference particle of ICRP 66: density 3.00 g/cm3, dynamic shape factor 1.5.
struct Particle {
  double density = 3.0;       // g/cm3
  double shape_factor = 1.5;  // dynamic shape factor chi
};

// Cunningham slip correction of air at body temperature, with the small-particle adjustment of
// the diameter below 0.002 um (inside the correction only).
double SlipCorrection(double d_um);

// Thermodynamic (diffusion-equivalent) diameter of a particle of aerodynamic diameter `d_ae`,
// and the inverse.
double ThermodynamicDiameter(double d_ae, const Particle& particle);
double AerodynamicDiameterOf(double d_th, const Particle& particle);

// Diffusion coefficient in air (cm2/s) of a particle of thermodynamic diameter `d_th`.
double DiffusionCoefficient(double d_th);

// Geometric standard deviation of the ICRP 66 default aerosol of a given AMAD (it depends on the
// AMTD, the thermodynamic equivalent of the AMAD).
double DefaultGeometricSd(double amad, const Particle& particle);

// Fraction of a bronchial or bronchiolar deposit that clears slowly.
double SlowClearedFraction(double d_ae, const Particle& particle);

// ----- Subjects and activities -----------------------------------------------------------------

enum class Activity { kSleep = 0, kSitting = 1, kLightExercise = 2, kHeavyExercise = 3 };
inline constexpr int kActivityCount = 4;

struct Breathing {
  double tidal_volume;  // V_T, mL
  double frequency;     // f, breaths per minute
  double ventilation;   // B, m3/h
  double flow;          // mean inspiratory flow rate, mL/s
};

struct Subject {
  std::string_view name;
  double frc;                                       // functional residual capacity, mL
  double dead_space_et;                             // mL
  double dead_space_bb;                             // bronchial (BB), mL
  double dead_space_bronchiolar;                    // bronchiolar (bb), mL
  double scale_t;                                   // SF_t: ET and BB airways
  double scale_b;                                   // SF_b: bronchiolar airways
  double scale_a;                                   // SF_A: alveolar region
  std::array<Breathing, kActivityCount> breathing;  // by Activity
};

// Hours spent in each activity and the fraction of the air inhaled through the nose in each.
struct Budget {
  std::array<double, kActivityCount> hours;
  std::array<double, kActivityCount> nose_fraction;
};

inline constexpr std::array<double, kActivityCount> kNormalNoseBreather = {1.0, 1.0, 1.0, 0.5};
inline constexpr std::array<double, kActivityCount> kMouthBreather = {0.7, 0.7, 0.4, 0.3};

const Subject& AdultMale();

// The subject and public time budget behind each of the program's six age groups (index 0..5:
// 3-month infant, 1 y, 5 y, 10 y, 15 y male, adult male), normal nose breathers.
struct AgeGroup {
  const Subject* subject;
  Budget budget;
};
const AgeGroup& ReferenceAgeGroup(int age);

// The ICRP 66 reference worker: the adult male over an 8-hour working day of 2.5 h sitting and
// 5.5 h light exercise, normal nose breather. Not one of the program's age groups: the tables of
// DATA/ hold the six public groups only.
const AgeGroup& ReferenceWorker();

// Inhaled-volume weights of the activities of a budget (they sum to 1).
std::array<double, kActivityCount> VolumeWeights(const Subject& subject, const Budget& budget);

// Characteristic times (s) and volumetric fractions of the tidal air reaching each region.
struct Airflow {
  double t_bb;  // bronchial
  double t_bronchiolar;
  double t_ai;
  double phi_bb;
  double phi_bronchiolar;
  double phi_ai;
};
Airflow AirflowOf(const Subject& subject, const Breathing& breathing);

// ----- Filters -----------------------------------------------------------------------------------

// Inhalability (wind speed in m/s), capped at 1. Above 100 um, the limit of the fitted formula,
// the 100 um value is used.
inline constexpr double kLargestInhalabilityDiameter = 100.0;
double Inhalability(double d_ae, double wind_speed = 1.0);

// Aerodynamic and thermodynamic efficiency of one filter, and their combination.
struct Efficiency {
  double aerodynamic;
  double thermodynamic;
  double Combined() const;  // quadrature sum, capped at 1
};

// `nasal_flow` is the flow through the nose (mL/s); `flow` the total flow.
Efficiency NasalEt1Efficiency(double d_ae, double diffusion, double nasal_flow, double scale_t);
Efficiency NasalEt2Efficiency(double d_ae, double diffusion, double nasal_flow, double scale_t);
Efficiency OralEt2Efficiency(double d_ae, double diffusion, double flow, double tidal_volume,
                             double scale_t);
Efficiency BronchialEfficiency(bool inhalation, double d_ae, double d_th, double diffusion,
                               double flow, double t_bb, double scale_t);
Efficiency BronchiolarEfficiency(double d_ae, double diffusion, double t_bronchiolar,
                                 double scale_b);
Efficiency AlveolarEfficiency(double d_ae, double diffusion, double t_ai, double scale_a);

// ----- Deposition ------------------------------------------------------------------------------

// Deposits in the five anatomical regions, fractions of the inhaled activity.
struct RegionalDeposit {
  double et1 = 0;
  double et2 = 0;
  double bb = 0;           // bronchial region BB
  double bronchiolar = 0;  // bronchiolar region bb
  double ai = 0;
  double Total() const { return et1 + et2 + bb + bronchiolar + ai; }
};

// One activity, with a fraction `nose_fraction` of the air through the nose.
RegionalDeposit ActivityDeposit(const Subject& subject, Activity activity, double nose_fraction,
                                double d_ae, const Particle& particle);

// A day's budget: activities weighted by the volume of air inhaled in each.
RegionalDeposit BudgetDeposit(const Subject& subject, const Budget& budget, double d_ae,
                              const Particle& particle);

// The nine source regions in the order of kRegionCodes: BBE-* split the bronchiolar (bb)
// deposit, BBI-* the bronchial (BB) one; ET2 holds the whole ET2 deposit.
using SourceFractions = std::array<double, kRegionCount>;
SourceFractions SplitIntoSources(const RegionalDeposit& deposit, double slow_fraction);

// Everything known about one case: the regional deposits and the nine source regions.
struct CaseDeposit {
  RegionalDeposit regions;
  SourceFractions sources{};
};

CaseDeposit MonoDeposit(const Subject& subject, const Budget& budget, double d_ae,
                        const Particle& particle);

// Log-normal activity-size distribution in aerodynamic diameter (median `amad`, geometric
// standard deviation `gsd`); the slow fraction is applied per size, inside the integral.
CaseDeposit LogNormalDeposit(const Subject& subject, const Budget& budget, double amad, double gsd,
                             const Particle& particle);

// The ICRP 66 default aerosol of a given AMAD.
CaseDeposit DefaultAerosolDeposit(const Subject& subject, const Budget& budget, double amad,
                                  const Particle& particle);

}  // namespace radikon::deposition_model
