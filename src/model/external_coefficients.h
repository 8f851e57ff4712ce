#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/data_files.h"
#include "data/nuclide_index.h"
#include "model/data_origin.h"
#include "model/loaded_data.h"
#include "model/vocabulary.h"

namespace radikon {

inline constexpr std::size_t kExternalColumns = kExternalLayout.columns;

// The order in which the external table and its rows list the 27 columns: the organs grouped as
// readers expect them, the effective dose last. Column numbers from 1.
inline constexpr std::array<int, kExternalColumns> kExternalRowOrder = {
    2, 23, 3,  4,  5,  8,  9, 10, 11, 13, 14, 25, 16, 17,
    1, 18, 19, 20, 21, 22, 6, 12, 24, 7,  15, 26, 27};

// A nuclide's external dose coefficients in the seven exposure modes (FGR12III1..7.DAT).
struct ExternalCoefficients {
  std::string nuclide;  // trimmed
  // The column names of the first table, bars as blanks, trimmed; "E" is named "Effective".
  std::array<std::string, kExternalColumns> columns;
  // [mode][column]: each value field as stored (the table prints it so), and as a number,
  // nothing where the field is blank.
  std::array<std::array<std::string, kExternalColumns>, kExposureModeCount> stored;
  std::array<std::array<std::optional<double>, kExternalColumns>, kExposureModeCount> values;
  DataOrigin origin;
};

// All seven tables must be there and sound: the names record of the first, the nuclide's record
// of each, every value field blank or a number.
std::optional<ExternalCoefficients> LoadExternalCoefficients(LoadedData& data,
                                                             const NuclideRecord& record,
                                                             LoadError* err);

}  // namespace radikon
