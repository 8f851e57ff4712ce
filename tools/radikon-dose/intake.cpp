/*
 * Checks an intake in place and fills its gaps from the defaults, returning an empty string when
 * it passes and otherwise the first problem found. Defaults go in before the values are tested, so
 * a bad default is reported like a bad value of the intake's own, and a refused intake may already
 * be partly filled.
 */
#include "intake.h"

#include <cmath>

namespace radikon {

namespace {

bool Positive(double value) {
  return value > 0 && std::isfinite(value);
}

}  // namespace

std::string CheckIntake(Intake& intake, const IntakeDefaults& defaults) {
  std::string problem;
  const bool ingestion = intake.route == "ingestion";
  const bool inhalation = intake.route == "inhalation";
  if (!ingestion && !inhalation) {
    problem += "unknown route '";
    problem += intake.route;
    problem += "' (ingestion or inhalation)";
    return problem;
  }
  if (!intake.form) intake.form = defaults.form;
  if (ingestion) {
    // Tested on what the intake itself gives; the inhalation defaults are not applied on this
    // path.
    if (intake.amad || intake.ad || intake.type) {
      problem += "an AMAD, AD or absorption type is for inhalation, not ingestion";
      return problem;
    }
    if (!intake.f1) intake.f1 = defaults.f1;
    if (intake.f1) {
      double f1 = 0;
      try {
        std::size_t used = 0;
        f1 = std::stod(*intake.f1, &used);
        // stod stops at the first character it cannot use: "0.5x" gives used = 3 against a size of
        // 4, and -1 then fails the range test.
        if (used != intake.f1->size()) f1 = -1;
      } catch (const std::exception&) {
        f1 = -1;
      }
      // Written as a negation so that NaN, which stod accepts, is refused too.
      if (!(f1 > 0 && f1 <= 1)) {
        problem += "f1 '";
        problem += *intake.f1;
        problem += "' is not a number greater than 0 and at most 1";
        return problem;
      }
    }
    return problem;
  }
  if (intake.f1) {
    problem += "f1 is for ingestion, not inhalation";
    return problem;
  }
  if (!intake.type) intake.type = defaults.type;
  if (intake.type && *intake.type != "F" && *intake.type != "M" && *intake.type != "S") {
    problem += "unknown absorption type '";
    problem += *intake.type;
    problem += "' (F, M or S)";
    return problem;
  }
  if (!intake.amad) {
    intake.amad = defaults.amad;
    if (!intake.amad) intake.ad = defaults.ad;
  }
  if (intake.amad && !Positive(*intake.amad)) {
    problem += "the AMAD must be a number greater than 0 (um)";
    return problem;
  }
  if (intake.ad && !Positive(*intake.ad)) {
    problem += "the AD must be a number greater than 0 (um)";
    return problem;
  }
  // The ICRP default aerosol.
  if (!intake.amad && !intake.ad) intake.amad = 1.0;
  return problem;
}

}  // namespace radikon
