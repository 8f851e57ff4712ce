// Which rows a nuclide's data-set list shows: the data sets its index record points to, the
// headings over them, and where the highlight goes after each choice.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/data_set_menu.h"

namespace radikon {
namespace {

NuclideRecord WithEverything() {
  NuclideRecord r;
  r.NuclideName = "Cs-137 ";
  r.DecayRec = r.ExtDoseRec = r.ExtRiskRec = r.IngDoseRec = r.IngRiskRec = r.IngAcuteRec = 5;
  r.InhDoseRec = r.InhRiskRec = r.InhAcuteRec = 5;
  r.IngF1Count = 1;
  r.InhSetCount = 3;
  return r;
}

// (item, next highlight) of each row shown.
std::vector<std::pair<int, int>> Shown(const NuclideRecord& record) {
  std::vector<std::pair<int, int>> shown;
  for (const DataSetMenuRow& row : DataSetMenu(record)) {
    shown.emplace_back(row.item, row.next_highlight);
  }
  return shown;
}

TEST(DataSetMenuTest, RowsFollowTheDataTheIndexPointsTo) {
  struct Case {
    const char* name;
    void (*change)(NuclideRecord&);
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      // The full list: every item, the highlight on the next data set, the empty row keeps it.
      {"everything",
       [](NuclideRecord&) {},
       {{1, 2},   {2, 4},   {3, 4},   {4, 5},   {5, 7},   {6, 7},   {7, 8},   {8, 9},
        {9, 10},  {10, 12}, {11, 12}, {12, 14}, {13, 14}, {14, 15}, {15, 16}, {16, 17},
        {17, 19}, {18, 19}, {19, 20}, {20, 21}, {21, 2},  {22, 0}}},
      // No ingestion data: decay, external dose and external risk, as the list always showed.
      {"external only",
       [](NuclideRecord& r) {
         r.IngF1Count = 0;
         r.IngDoseRec = r.IngRiskRec = r.IngAcuteRec = r.InhDoseRec = r.InhRiskRec = 0;
         r.InhAcuteRec = 0;
       },
       {{1, 2}, {2, 4}, {3, 4}, {4, 6}, {18, 6}, {19, 2}}},
      // A nuclide of the decay data alone (every other pointer 0).
      {"decay data only",
       [](NuclideRecord& r) {
         r = NuclideRecord{};
         r.NuclideName = "In-99  ";
         r.DecayRec = 7;
       },
       {{1, 2}, {2, 2}}},
      // External dose but no external risk: the risk heading goes with its only item.
      {"no risk coefficients",
       [](NuclideRecord& r) {
         r.IngF1Count = 0;
         r.IngDoseRec = r.IngRiskRec = r.IngAcuteRec = r.InhDoseRec = r.InhRiskRec = 0;
         r.InhAcuteRec = r.ExtRiskRec = 0;
       },
       {{1, 2}, {2, 4}, {3, 4}, {4, 2}}},
      // Inhalation without external and ingestion doses keeps the heading above it.
      {"inhalation doses only",
       [](NuclideRecord& r) {
         r.ExtDoseRec = r.IngDoseRec = r.IngAcuteRec = r.InhAcuteRec = 0;
         r.ExtRiskRec = r.IngRiskRec = r.InhRiskRec = r.DecayRec = 0;
       },
       {{3, 3}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 3}}},
  };
  for (const Case& c : cases) {
    NuclideRecord record = WithEverything();
    c.change(record);
    EXPECT_EQ(Shown(record), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace radikon
