#pragma once

#include <optional>
#include <string>

#include "model/activity_units.h"
#include "model/vocabulary.h"

namespace radikon {

// One intake as the user gave it, checked for syntax but not yet against the data.
struct Intake {
  std::string where;       // "command line" or "line 3" of the intakes file, for messages
  bool from_file = false;  // a row of an intakes file, whose values are in named columns
  std::string nuclide;
  // "ingestion", "inhalation", or an external exposure: "external-air", "external-ground",
  // "external-soil"
  std::string route;
  Activity activity;  // for external exposures an integrated concentration
  // Inhalation: the aerosol, AMAD (ICRP default aerosol) or, with ad, mono-dispersed.
  std::optional<double> amad;
  std::optional<double> ad;
  std::optional<std::string> type;   // "F", "M" or "S"
  std::optional<std::string> f1;     // ingestion: the f1 value as written
  std::optional<std::string> form;   // part of a chemical form's description
  std::optional<std::string> depth;  // external-soil: "1cm", "5cm", "15cm" or "infinite"

  // What CheckIntake makes of the words above.
  Route kind = Route::kIngestion;
  std::optional<ExposureMode> exposure;      // external routes: the geometry of the coefficients
  std::optional<AbsorptionType> absorption;  // inhalation: the type asked for
  std::optional<double> f1_value;            // ingestion: the f1 asked for
};

// What an intake may leave out and the options give for all of them.
struct IntakeDefaults {
  std::optional<double> amad;
  std::optional<double> ad;
  std::optional<std::string> type;
  std::optional<std::string> f1;
  std::optional<std::string> form;
  std::optional<std::string> depth;
};

// Checks the route, the aerosol and the table choice of an intake, the defaults filled in
// where it leaves them out, and sets the typed fields. Returns the reason when something is wrong,
// else empty; the values it quotes are shown with ShownValue. When the wrong value is one a row of
// an intakes file gave (not a default), `where` then names its column too: "line 3, column 'type'".
std::string CheckIntake(Intake& intake, const IntakeDefaults& defaults);

}  // namespace radikon
