#include "deposition/deposition_table.h"

#include <cmath>
#include <optional>
#include <string>

#include "data/record_file.h"
#include "deposition/monotone_cubic.h"

namespace radikon {

namespace {

constexpr std::size_t kLabelWidth = 8;
constexpr std::size_t kValueFieldWidth = 10;
constexpr int kBlockRecords = 11;
constexpr std::int64_t kMinimumRecords = kBlockRecords * kAgeGroupCount;

// The 50 values of a record, each blank or a finite number; nothing, with `*err`, otherwise.
std::optional<Grid> ReadValues(const RecordFile& file, std::int64_t record, std::string* err) {
  const auto bytes = ReadWholeRecord(file, record, err);
  if (!bytes) return std::nullopt;
  Grid values{};
  for (int k = 0; k < kGridSize; ++k) {
    const std::size_t offset = kLabelWidth + kValueFieldWidth * static_cast<std::size_t>(k);
    if (!CheckValueField(*bytes, record, offset, kValueFieldWidth, err)) return std::nullopt;
    values[static_cast<std::size_t>(k)] = FieldNumber(*bytes, offset, kValueFieldWidth);
  }
  return values;
}

}  // namespace

bool AllFinite(const DepositionFractions& dep) {
  for (const auto& region : dep) {
    for (const double f : region) {
      if (!std::isfinite(f)) return false;
    }
  }
  return true;
}

std::optional<DepositionFile> ReadDepositionFile(const RecordFile& file, std::string* err) {
  std::string* const problem = err;
  if (!HoldsWholeRecords(file, problem)) return std::nullopt;
  const std::int64_t records = file.RecordCount();
  if (records < kMinimumRecords) {
    *problem = "it has " + std::to_string(records) + " records of 510 bytes, " +
               std::to_string(kMinimumRecords) + " are needed";
    return std::nullopt;
  }
  DepositionFile dep;
  const auto grid = ReadValues(file, 2, problem);
  if (!grid) return std::nullopt;
  dep.diameter = *grid;
  for (int k = 0; k < kGridSize; ++k) {
    const double d = dep.diameter[static_cast<std::size_t>(k)];
    if (!(d > 0)) {
      *problem = "its diameter grid is not positive at value " + std::to_string(k + 1);
      return std::nullopt;
    }
    if (k > 0 && !(d > dep.diameter[static_cast<std::size_t>(k - 1)])) {
      *problem = "its diameter grid does not increase at value " + std::to_string(k + 1);
      return std::nullopt;
    }
  }
  for (int a = 0; a < kAgeGroupCount; ++a) {
    for (int r = 0; r < kRegionCount; ++r) {
      const std::int64_t record = kBlockRecords * a + 2 + (r + 1);
      const auto values = ReadValues(file, record, problem);
      if (!values) return std::nullopt;
      // Fractions of the inhaled activity: none negative or above 1, and not all zero.
      bool any = false;
      for (int k = 0; k < kGridSize; ++k) {
        const double f = (*values)[static_cast<std::size_t>(k)];
        if (!(f >= 0 && f <= 1)) {
          *problem = "record " + std::to_string(record) + ", value " + std::to_string(k + 1) +
                     ": the deposition fraction " + std::to_string(f) + " is not within 0 to 1";
          return std::nullopt;
        }
        any = any || f > 0;
      }
      if (!any) {
        *problem = "record " + std::to_string(record) + ": every deposition fraction is 0";
        return std::nullopt;
      }
      dep.fraction[static_cast<std::size_t>(a)][static_cast<std::size_t>(r)] = *values;
    }
  }
  return dep;
}

DepositionTable LinearDepositionTable(const DepositionFile& file) {
  DepositionTable table;
  table.diameter = file.diameter;
  for (std::size_t a = 0; a < table.fraction.size(); ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      for (std::size_t k = 0; k < kGridSize; ++k) {
        const double v = file.fraction[a][r][k];
        table.fraction[a][r][k] = v < 1.0E-25 ? 1.0E-25 : v;
      }
    }
  }
  return table;
}

DepositionLogTable LogDepositionTable(const DepositionFile& file, int age) {
  DepositionLogTable table;
  for (std::size_t k = 0; k < kGridSize; ++k) table.log_diameter[k] = std::log(file.diameter[k]);
  for (std::size_t r = 0; r < kRegionCount; ++r) {
    for (std::size_t k = 0; k < kGridSize; ++k) {
      const double v = file.fraction[static_cast<std::size_t>(age)][r][k];
      table.log_fraction[r][k] = std::log(v == 0 ? 1.0E-15 : v);
    }
  }
  return table;
}

DepositionFractions MonoDepositionFractions(const DepositionFile& file, double ad) {
  const double x0 = std::log(ad);
  DepositionFractions dep{};
  for (int a = 0; a < kAgeGroupCount; ++a) {
    const DepositionLogTable table = LogDepositionTable(file, a);
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      Grid slopes{};
      SetMonotoneSlopes(table.log_diameter, table.log_fraction[r], slopes);
      dep[r][static_cast<std::size_t>(a)] =
          std::exp(EvalMonotoneCubicAt(table.log_diameter, table.log_fraction[r], slopes, x0));
    }
  }
  return dep;
}

}  // namespace radikon
