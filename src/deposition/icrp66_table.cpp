#include "deposition/icrp66_table.h"

#include <cmath>
#include <fstream>

#include "data/number_text.h"
#include "data/text_lines.h"
#include "deposition/aerosol_file.h"
#include "deposition/monotone_cubic.h"

namespace radikon {

namespace {

constexpr int kMaxAmadValues = 50;

std::vector<std::string> Tokens(std::string line) {
  std::vector<std::string> tokens;
  for (std::string t = NextToken(line); !t.empty(); t = NextToken(line)) tokens.push_back(t);
  return tokens;
}

}  // namespace

std::optional<Icrp66Table> ParseIcrp66Table(std::istream& in, std::string* problem) {
  int line_number = 0;
  const auto next = [&]() -> std::optional<std::string> {
    auto line = ReadTextLine(in);
    if (line) ++line_number;
    return line;
  };
  const auto too_short = [&]() {
    *problem = "it ends after line " + std::to_string(line_number) + "; 70 lines are needed";
    return std::nullopt;
  };
  if (!next()) return too_short();
  auto line = next();
  if (!line) return too_short();
  const auto count_tokens = Tokens(*line);
  const double count = count_tokens.empty() ? 0 : NumberFromText(count_tokens[0]);
  const int n = RoundToInt(count);
  if (n < 2 || n > kMaxAmadValues) {
    *problem = "line 2 gives " + std::to_string(n) + " AMAD values; 2 to 50 are needed";
    return std::nullopt;
  }
  line = next();
  if (!line) return too_short();
  const auto amad_tokens = Tokens(*line);
  if (amad_tokens.size() < static_cast<std::size_t>(n)) {
    *problem = "line 3 holds " + std::to_string(amad_tokens.size()) + " AMAD values, not " +
               std::to_string(n);
    return std::nullopt;
  }
  Icrp66Table table;
  for (int k = 0; k < n; ++k) {
    const double v = NumberFromText(amad_tokens[static_cast<std::size_t>(k)]);
    if (k > 0 && !(v > table.amad.back())) {
      *problem = "the AMAD values of line 3 do not increase (value " + std::to_string(k + 1) + ")";
      return std::nullopt;
    }
    table.amad.push_back(v);
  }
  if (!next()) return too_short();
  for (auto& age : table.fraction) {
    if (!next() || !next()) return too_short();
    for (auto& region : age) {
      line = next();
      if (!line) return too_short();
      const auto tokens = Tokens(*line);
      if (tokens.size() < static_cast<std::size_t>(n) + 1) {
        *problem = "line " + std::to_string(line_number) + " holds " +
                   std::to_string(tokens.size() > 0 ? tokens.size() - 1 : 0) + " fractions, not " +
                   std::to_string(n);
        return std::nullopt;
      }
      for (int k = 1; k <= n; ++k) {
        region.push_back(NumberFromText(tokens[static_cast<std::size_t>(k)]));
      }
    }
  }
  return table;
}

DepositionFractions Icrp66DepositionFractions(const Icrp66Table& table, double amad) {
  DepositionFractions dep{};
  const std::size_t n = table.amad.size();
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      const std::vector<double>& f = table.fraction[a][r];
      if (amad < table.amad[0]) {
        dep[r][a] = f[0];
      } else if (amad > table.amad[n - 1]) {
        dep[r][a] = f[n - 1];
      } else {
        std::vector<double> slopes(n);
        SetMonotoneSlopes(table.amad, f, slopes);
        dep[r][a] = EvalMonotoneCubicAt(table.amad, f, slopes, amad);
      }
    }
  }
  return dep;
}

}  // namespace radikon
