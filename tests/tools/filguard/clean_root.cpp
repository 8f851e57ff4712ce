/*
 * Rewrites the nuclide index of the standard fixture root in place, leaving the other files as
 * WriteFixtureRoot made them. The nuclide records are read into memory, changed, completed and
 * sorted, then written back behind a new header. The order matters: the Kr-85 record must be found
 * before it can serve as a template, and the header is built last because it holds the final
 * count.
 */
#include "clean_root.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/elements.h"
#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"

namespace radikon::filguard::testing {

void WriteCleanFixtureRoot(const std::filesystem::path& root) {
  ::radikon::testing::WriteFixtureRoot(root);
  const auto index_path = root / "DATA" / "RADIKON.NDX";
  const std::string bytes = ::radikon::testing::ReadFile(index_path);
  const std::size_t length = kIndexFile.record_length;

  std::vector<std::string> records;
  std::string external_only;
  // Starts at the second record, since the first is the header.
  for (std::size_t at = length; at + length <= bytes.size(); at += length) {
    std::string record = bytes.substr(at, length);
    if (record.starts_with("Kr-85  ")) external_only = record;
    records.push_back(std::move(record));
  }
  // Only the name changes, so the pointers and counts stay those of Kr-85.
  const auto renamed = [&](std::string name) {
    name.resize(kNuclideNameWidth, ' ');
    return name + external_only.substr(kNuclideNameWidth);
  };
  std::set<std::string> keys;
  for (auto& record : records) {
    if (record.starts_with("Ce-144 ")) record = renamed("Ce-144");
    keys.insert(record.substr(0, 2));
  }
  const std::string_view data_keys = DataElementKeys();
  // Keys are two characters wide; a one-letter element has '-' as its second, so "F-" becomes
  // "F-100" and "Ac" becomes "Ac-100".
  for (std::size_t i = 0; i < data_keys.size(); i += 2) {
    const std::string key(data_keys.substr(i, 2));
    if (keys.count(key) == 0)
      records.push_back(renamed(key[1] == '-' ? key + "100" : key + "-100"));
  }
  std::sort(records.begin(), records.end(), [](const std::string& a, const std::string& b) {
    return CompareNames(a.substr(0, kNuclideNameWidth), b.substr(0, kNuclideNameWidth)) < 0;
  });

  ::radikon::testing::RecordFileBuilder index(length);
  // The header is record 1, so 10 nuclides fill records 2 to 11.
  index.Add().SetRight(0, 4, "2").SetRight(4, 4, std::to_string(records.size() + 1));
  std::string out = index.Bytes();
  for (const auto& record : records) out += record;
  ::radikon::testing::WriteFile(index_path, out);
}

}  // namespace radikon::filguard::testing
