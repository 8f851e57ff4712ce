/*
 * Scans a text file for the block of lines that belongs to a nuclide and returns them trimmed, one
 * per form. The overload that takes a data root opens the file and passes it to the stream
 * version, and both return max(count, 0) entries whatever they find.
 */
#include "reports/form_descriptions.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "data/text_clean.h"
#include "reports/text_lines.h"

namespace radikon {

std::vector<std::string> ReadFormDescriptions(std::istream& in, std::string_view nuclide_name,
                                              int count) {
  std::vector<std::string> descriptions(static_cast<std::size_t>(std::max(count, 0)));
  // At most two characters are compared: "Cs-137" looks for "Cs".
  const std::string key(nuclide_name.substr(0, std::min<std::size_t>(2, nuclide_name.size())));
  std::optional<std::string> line;
  do {
    line = ReadTextLine(in);
  } while (line && line->find("START DATA") == std::string::npos);
  if (!line) return descriptions;
  while ((line = ReadTextLine(in))) {
    // The key may stand anywhere in the line, and the first line that holds it wins.
    if (!key.empty() && line->find(key) != std::string::npos) {
      for (auto& d : descriptions) {
        const auto text = ReadTextLine(in);
        // When the file ends early, the remaining entries stay empty.
        if (!text) break;
        d = Trim(*text);
      }
      return descriptions;
    }
    if (line->find("END DATA") != std::string::npos) break;
  }
  return descriptions;
}

std::vector<std::string> ReadFormDescriptions(const DataRoot& root, std::string_view file_name,
                                              std::string_view nuclide_name, int count) {
  const auto path = root.Find("DATA", file_name);
  if (!path) return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)));
  std::ifstream in(*path, std::ios::binary);
  return ReadFormDescriptions(in, nuclide_name, count);
}

}  // namespace radikon
