/*
 * Picks an element's descriptions out of a text file. The four overloads differ in where the lines
 * come from: a stream, a file under the data root, LoadedData, or a vector. The other three end in
 * the vector overload, which does the search, so the matching rules live in one place.
 */
#include "model/form_descriptions.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "data/text_clean.h"
#include "data/text_lines.h"

namespace radikon {

std::vector<std::string> ReadFormDescriptions(const std::vector<std::string>& lines,
                                              std::string_view nuclide_name, int count) {
  // A negative count becomes 0 first; cast directly, -1 would ask for a huge vector.
  std::vector<std::string> descriptions(static_cast<std::size_t>(std::max(count, 0)));
  // "Cs-137" gives "Cs" and "I-131" gives "I-"; a name shorter than two characters is used whole.
  const std::string key(nuclide_name.substr(0, std::min<std::size_t>(2, nuclide_name.size())));
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find("START DATA") == std::string::npos) ++i;
  if (i == lines.size()) return descriptions;
  for (++i; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The key may stand anywhere in the line, letter case counts, and it is tested before "END
    // DATA". An empty key is excluded because find would match it in the first line.
    if (!key.empty() && line.find(key) != std::string::npos) {
      for (auto& d : descriptions) {
        if (++i >= lines.size()) break;
        d = Trim(lines[i]);
      }
      return descriptions;
    }
    if (line.find("END DATA") != std::string::npos) break;
  }
  return descriptions;
}

std::vector<std::string> ReadFormDescriptions(std::istream& in, std::string_view nuclide_name,
                                              int count) {
  std::vector<std::string> lines;
  while (auto line = ReadTextLine(in)) lines.push_back(std::move(*line));
  return ReadFormDescriptions(lines, nuclide_name, count);
}

std::vector<std::string> ReadFormDescriptions(const DataRoot& root, std::string_view file_name,
                                              std::string_view nuclide_name, int count) {
  const auto bytes = root.ReadWhole(kDataFolder, file_name);
  if (!bytes) return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)));
  std::istringstream in(*bytes);
  return ReadFormDescriptions(in, nuclide_name, count);
}

std::vector<std::string> ReadFormDescriptions(LoadedData& data, std::string_view file_name,
                                              std::string_view nuclide_name, int count) {
  const std::vector<std::string>* lines = data.TextLines(file_name);
  if (!lines) return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)));
  return ReadFormDescriptions(*lines, nuclide_name, count);
}

}  // namespace radikon
