#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "data/nuclide_index.h"
#include "model/data_origin.h"
#include "model/loaded_data.h"
#include "model/vocabulary.h"

namespace radikon {

// One risk coefficient: its number, none for a blank field. The inhalation and ingestion tables
// print the coefficients as the files store them, so for those routes the 9 stored characters
// are kept beside the number; the external table prints the number.
struct RiskValue {
  std::optional<double> value;
  std::string stored;  // inhalation and ingestion only; empty otherwise
};

// One cancer site's risk coefficients of a block.
struct RiskEntry {
  std::string site;  // 9 characters as stored
  RiskValue mortality;
  RiskValue morbidity;
};
// The kCancerSites entries of one block.
using RiskBlock = std::vector<RiskEntry>;

// A nuclide's risk coefficients of one route, in the file's blocks:
// - external (RK_Ext.RSK): air submersion, ground surface, ground volume;
// - ingestion (RK_ING.RSK): tap water then diet for each f1 value;
// - inhalation (RK_INH.RSK): absorption types F, M, S, then one block per vapour form.
struct RiskCoefficients {
  Route route = Route::kExternal;
  std::string nuclide;  // trimmed
  std::vector<RiskBlock> blocks;
  // Inhalation: the vapour forms' descriptions, as stored.
  std::vector<std::string> vapour_descriptions;
  DataOrigin origin;
};

std::optional<RiskCoefficients> LoadRiskCoefficients(LoadedData& data, const NuclideRecord& record,
                                                     Route route, LoadError* err);

}  // namespace radikon
