/*
 * Builds, sorts and offers the list of one element's radionuclides. BuildNuclideList makes
 * tab-separated rows that begin with the name, and ChooseNuclide cuts the name back out of the
 * chosen row, so the name must stay first and keep its fixed width.
 */
#include "app/nuclide_list.h"

#include <algorithm>
#include <optional>

#include "data/elements.h"

namespace radikon {

// Packs the order into one number: "Tc-99m" gives 43 * 10000 + 99 * 10 + 1 = 430991, just after
// "Tc-99" at 430990.
int NuclideSortKey(std::string_view name) {
  const int z = AtomicNumber(name);
  // Skipping the two symbol characters keeps the letters of "Sm" or "Co" from being taken for an
  // isomer mark.
  const std::string_view rest = name.size() > 2 ? name.substr(2) : std::string_view();
  int isomer = 0;
  if (rest.find('m') != std::string_view::npos) {
    isomer = 1;
  } else if (rest.find('n') != std::string_view::npos) {
    isomer = 2;
  } else if (rest.find('o') != std::string_view::npos) {
    isomer = 3;
  }
  // The mass number follows the "-" of a two-letter symbol, or starts right after a one-letter
  // key such as "H-".
  std::string_view digits = rest;
  if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
  int mass = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') break;
    mass = mass * 10 + (c - '0');
    // Stops a long run of digits before it can overflow the int.
    if (mass > 9999) break;
  }
  return z * 10000 + mass * 10 + isomer;
}

std::vector<std::string> BuildNuclideList(const NuclideIndex& index, std::string_view key) {
  std::vector<std::pair<int, std::string>> keyed;
  for (const NuclideRecord& r : index.ElementRecords(key)) {
    std::string row = r.NuclideName;
    row += "\t Ext\t";
    row += r.HasInternalData() ? "Int" : " - ";
    row += '\t';
    row += r.IsChainParent() ? " Yes" : " No";
    keyed.emplace_back(NuclideSortKey(r.NuclideName), std::move(row));
  }
  // Stable, so names with equal keys stay in index order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> rows;
  rows.reserve(keyed.size());
  for (auto& k : keyed) rows.push_back(std::move(k.second));
  return rows;
}

std::string ChooseNuclide(Console& console, const std::vector<std::string>& rows) {
  ListBoxRequest request;
  request.heading = "    External / Internal / Chain Parent";
  request.title = "Select Radioisotope";
  request.rows = rows;
  request.highlight = 1;
  request.row = 2;
  const std::optional<int> chosen = console.ListBox(request);
  // The list box counts from 1; a cancel or a number outside the rows gives an empty name.
  if (!chosen || *chosen < 1 || *chosen > static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(*chosen - 1)].substr(0, kNuclideNameWidth);
}

}  // namespace radikon
