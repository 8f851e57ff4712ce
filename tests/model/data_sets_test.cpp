// Which data sets a nuclide offers: what its index record points to.
#include <gtest/gtest.h>

#include "model/data_sets.h"

namespace radikon {
namespace {

TEST(DataSetsTest, APointerOfZeroMeansNoDataOfThatKind) {
  // The baseline has all nine pointers nonzero and both counts above zero, so a name missing later
  // can only come from the field that a case changes.
  NuclideRecord full;
  full.DecayRec = full.ExtDoseRec = full.ExtRiskRec = full.IngDoseRec = full.IngRiskRec = 3;
  full.IngAcuteRec = full.InhDoseRec = full.InhRiskRec = full.InhAcuteRec = 3;
  full.IngF1Count = 1;
  full.InhSetCount = 3;
  for (const auto& info : AllDataSets()) EXPECT_TRUE(IsOffered(full, info.id)) << info.command_name;
  // The summary is compared as one string, so the order of the names and the blanks between them
  // count too.
  EXPECT_EQ(OfferedSummary(full),
            "decay external ingestion inhalation-* ingestion-30day inhalation-30day-* "
            "risk-external risk-ingestion risk-inhalation");

  // A pointer to member picks the field to clear, so one loop can test different kinds of data.
  struct Case {
    int NuclideRecord::*pointer;
    const char* summary;  // what is left
  };
  const Case cases[] = {
      {&NuclideRecord::DecayRec,
       "external ingestion inhalation-* ingestion-30day inhalation-30day-* risk-external "
       "risk-ingestion risk-inhalation"},
      {&NuclideRecord::ExtDoseRec,
       "decay ingestion inhalation-* ingestion-30day inhalation-30day-* risk-external "
       "risk-ingestion risk-inhalation"},
      {&NuclideRecord::InhAcuteRec,
       "decay external ingestion inhalation-* ingestion-30day risk-external risk-ingestion "
       "risk-inhalation"},
      {&NuclideRecord::ExtRiskRec,
       "decay external ingestion inhalation-* ingestion-30day inhalation-30day-* "
       "risk-ingestion risk-inhalation"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the cleared pointers from adding up: the ExtDoseRec case
    // still expects decay.
    NuclideRecord record = full;
    record.*c.pointer = 0;
    EXPECT_EQ(OfferedSummary(record), c.summary);
  }

  // An external-only nuclide keeps its three data sets while their pointers are set.
  NuclideRecord external = full;
  // A zero count alone drops every ingestion and inhalation name, though their pointers and
  // InhSetCount all stay at 3.
  external.IngF1Count = 0;
  EXPECT_EQ(OfferedSummary(external), "decay external risk-external");
  external.ExtRiskRec = 0;
  EXPECT_EQ(OfferedSummary(external), "decay external");
}

}  // namespace
}  // namespace radikon
