/*
 * Checks the words of one intake against the rules of its route and turns them into typed values:
 * route kind, exposure geometry, absorption type and f1 number. CheckIntake calls CheckRoute,
 * which hands the external routes on to CheckExternal; both stop at the first problem and name the
 * column it belongs to. The intake is changed in place and may be partly filled in after a
 * failure. Values that do not belong to the route are rejected before a default of that kind is
 * read, so an option meant for other routes does not make a row fail.
 */
#include "doses/intake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "data/shown_value.h"
#include "model/size_deposition.h"

namespace radikon {

namespace {

// The external routes, the concentration each takes and its table in the external report. The
// soil's tables are of a volume source, per Bq s/m3, at four depths.
struct ExternalRoute {
  std::string_view route;
  std::string_view per;
  std::optional<ExposureMode> mode;  // none for soil: it depends on the depth
};
constexpr std::array<ExternalRoute, 3> kExternalRoutes = {{
    {"external-air", "m3", ExposureMode::kAirSubmersion},
    {"external-ground", "m2", ExposureMode::kGroundSurface},
    {"external-soil", "m3", std::nullopt},
}};
struct SoilDepth {
  std::string_view depth;
  ExposureMode mode;
};
constexpr std::array<SoilDepth, 4> kDepths = {{{"1cm", ExposureMode::kSoil1cm},
                                               {"5cm", ExposureMode::kSoil5cm},
                                               {"15cm", ExposureMode::kSoil15cm},
                                               {"infinite", ExposureMode::kSoilInfinite}}};

// The result points into the constant table and stays valid; null means the route is not an
// external one.
const ExternalRoute* ExternalRouteOf(std::string_view route) {
  for (const ExternalRoute& external : kExternalRoutes) {
    if (external.route == route) return &external;
  }
  return nullptr;
}

// A problem of an intake and the column of the intakes file whose value it is about (empty when
// it is about no one value, or the value came from an option).
struct Finding {
  std::string problem;
  std::string_view column;
};

// The first of the inhalation and ingestion choices the intake gives: its column and a name.
std::string_view FirstChoiceColumn(const Intake& intake) {
  if (intake.amad) return "amad";
  if (intake.type) return "type";
  if (intake.f1) return "f1";
  if (intake.form) return "form";
  // An AD has no entry above, so an intake that gives only that gets an empty column, and
  // CheckIntake then leaves `where` alone.
  return {};
}

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += ShownValue(text);
  quoted += '\'';
  return quoted;
}

Finding CheckExternal(Intake& intake, const ExternalRoute& external,
                      const IntakeDefaults& defaults) {
  Finding found;
  std::string& problem = found.problem;
  if (intake.amad || intake.ad || intake.type || intake.f1 || intake.form) {
    problem += "an AMAD, AD, absorption type, f1 or form is for intakes, not ";
    problem += intake.route;
    found.column = FirstChoiceColumn(intake);
    return found;
  }
  // For external-ground `per` has to be "m2"; an amount per "m3" is refused, and so is a plain
  // activity, whose `per` is empty.
  if (intake.activity.per != external.per) {
    problem += intake.route;
    problem += " takes an integrated concentration in Bq s/";
    problem += external.per;
    problem += ", not ";
    problem += AmountUnit(intake.activity);
    if (intake.activity.per == "kg") {
      // Turning Bq s/kg into Bq s/m3 needs a soil density, which the data do not give.
      problem += " (the data's soil coefficients are for a volume source, per Bq s/m3)";
    }
    found.column = "activity";
    return found;
  }
  intake.kind = Route::kExternal;
  if (!external.mode) {
    // Noted before the default goes in, so that a wrong default depth is not blamed on the row.
    const bool given = intake.depth.has_value();
    if (!intake.depth) intake.depth = defaults.depth;
    // With no depth from either side the test fails for every entry, and the message below asks
    // for one.
    const auto depth = std::find_if(kDepths.begin(), kDepths.end(), [&](const SoilDepth& d) {
      return intake.depth && d.depth == *intake.depth;
    });
    if (depth == kDepths.end()) {
      problem += intake.route;
      problem += " needs the depth of the source: 1cm, 5cm, 15cm or infinite";
      // The row's depth is wrong, or missing with no --depth for it.
      if (given || !intake.depth) found.column = "depth";
      return found;
    }
    intake.exposure = depth->mode;
  } else if (intake.depth) {
    // Only a depth given with the intake gets here, since the default is read for soil alone.
    problem += "a depth is for external-soil only";
    found.column = "depth";
  } else {
    intake.exposure = external.mode;
  }
  return found;
}

Finding CheckRoute(Intake& intake, const IntakeDefaults& defaults) {
  if (const ExternalRoute* external = ExternalRouteOf(intake.route)) {
    return CheckExternal(intake, *external, defaults);
  }
  Finding found;
  std::string& problem = found.problem;
  const bool ingestion = intake.route == "ingestion";
  const bool inhalation = intake.route == "inhalation";
  if (!ingestion && !inhalation) {
    problem += "unknown route ";
    problem += Quoted(intake.route);
    problem += " (ingestion, inhalation, external-air, external-ground or external-soil)";
    found.column = "route";
    return found;
  }
  // An empty `per` marks a plain activity in Bq; anything else is an integrated concentration,
  // which only the external routes take.
  if (!intake.activity.per.empty()) {
    problem += intake.route;
    problem += " takes an activity (Bq), not ";
    problem += AmountUnit(intake.activity);
    found.column = "activity";
    return found;
  }
  if (intake.depth) {
    problem += "a depth is for external-soil only";
    found.column = "depth";
    return found;
  }
  if (!intake.form) intake.form = defaults.form;
  intake.kind = ingestion ? Route::kIngestion : Route::kInhalation;
  if (ingestion) {
    if (intake.amad || intake.ad || intake.type) {
      problem += "an AMAD, AD or absorption type is for inhalation, not ingestion";
      found.column = FirstChoiceColumn(intake);
      return found;
    }
    // As with the depth, remembers whether the value is the row's own before the default can fill
    // it.
    const bool given = intake.f1.has_value();
    if (!intake.f1) intake.f1 = defaults.f1;
    if (intake.f1) {
      double f1 = 0;
      try {
        std::size_t used = 0;
        // stod throws on text that is no number or is out of range, but accepts a number with
        // something after it: "0.001x" gives 0.001 with 5 of 6 characters used. Both cases become
        // -1, which the range test below turns away.
        f1 = std::stod(*intake.f1, &used);
        if (used != intake.f1->size()) f1 = -1;
      } catch (const std::exception&) {
        f1 = -1;
      }
      // Written as a negated range so that NaN, which stod reads from "nan", fails as well.
      if (!(f1 > 0 && f1 <= 1)) {
        problem += "f1 ";
        problem += Quoted(*intake.f1);
        problem += " is not a number greater than 0 and at most 1";
        if (given) found.column = "f1";
        return found;
      }
      intake.f1_value = f1;
    }
    return found;
  }
  if (intake.f1) {
    problem += "f1 is for ingestion, not inhalation";
    found.column = "f1";
    return found;
  }
  const bool type_given = intake.type.has_value();
  // The type may still be missing after this. That is no problem here: absorption stays empty and
  // ChooseTable goes by the default type of the data.
  if (!intake.type) intake.type = defaults.type;
  // Upper case only, as the tables name the types.
  if (intake.type && intake.type->size() == 1 && intake.type->front() >= 'A' &&
      intake.type->front() <= 'Z') {
    intake.absorption = AbsorptionTypeFromLetter(*intake.type);
  }
  // A lower-case "f" or a longer word was not looked up above, so it ends here together with the
  // letters that name no type.
  if (intake.type && !intake.absorption) {
    problem += "unknown absorption type ";
    problem += Quoted(*intake.type);
    problem += " (F, M or S)";
    if (type_given) found.column = "type";
    return found;
  }
  const bool amad_given = intake.amad.has_value();
  if (!intake.amad) {
    intake.amad = defaults.amad;
    if (!intake.amad) intake.ad = defaults.ad;
  }
  if (intake.amad) {
    // An empty text means the diameter is accepted. A default AMAD goes through the same test, but
    // no column is named for it.
    if (std::string beyond = DiameterProblem("the AMAD", *intake.amad); !beyond.empty()) {
      problem += beyond;
      if (amad_given) found.column = "amad";
      return found;
    }
  }
  if (intake.ad) {
    if (std::string beyond = DiameterProblem("the AD", *intake.ad); !beyond.empty()) {
      problem += beyond;
      return found;
    }
  }
  // The ICRP default aerosol.
  if (!intake.amad && !intake.ad) intake.amad = 1.0;
  return found;
}

}  // namespace

// To be called once per intake: on a second call the defaults already filled in would count as the
// row's own values, and a failing row would get its column appended to `where` again.
std::string CheckIntake(Intake& intake, const IntakeDefaults& defaults) {
  Finding found = CheckRoute(intake, defaults);
  if (!found.problem.empty() && intake.from_file && !found.column.empty()) {
    intake.where += ", column '";
    intake.where += found.column;
    intake.where += '\'';
  }
  // A member of a local is not moved by a plain return, so the move is spelled out to avoid a
  // copy.
  return std::move(found.problem);
}

}  // namespace radikon
