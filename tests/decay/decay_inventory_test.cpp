// Inventories as users write them: on the command line and in files as spreadsheets save them.
#include "decay/decay_inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace radikon {
namespace {

TEST(DecayInventoryTest, FilesInEitherDialectGiveTheSameItems) {
  const char* const files[] = {
      "nuclide,activity\nCs-137,1.5 kBq\nsr90,2 MBq\n",
      "Activity,NUCLIDE\r\n1.5 kbq,Cs-137\r\n2 MBq,sr90\r\n",
      "\xEF\xBB\xBFnuclide;activity\r\nCs-137;1,5 kBq\r\nsr90;2 MBq\r\n",
      "nuclide,activity\n,\nCs-137,\"1,5 kBq\"\n,\nsr90,2 MBq\n",
  };
  for (const char* file : files) {
    std::string problem;
    const auto items = InventoryOfCsv(file, &problem);
    ASSERT_TRUE(items) << file << ": " << problem;
    ASSERT_EQ(items->size(), 2u) << file;
    EXPECT_EQ((*items)[0].nuclide, "Cs-137") << file;
    EXPECT_DOUBLE_EQ((*items)[0].becquerel, 1500.0) << file;
    // The name as written: the decay run finds it in the index.
    EXPECT_EQ((*items)[1].nuclide, "sr90") << file;
    EXPECT_DOUBLE_EQ((*items)[1].becquerel, 2e6) << file;
  }
}

// Each item says which line of the file it came from, blank lines counted.
TEST(DecayInventoryTest, ItemsNameTheirLines) {
  std::string problem;
  const auto items =
      InventoryOfCsv("nuclide,activity\r\n\r\nCo-60,3 Ci\r\nI-131,4 Bq\r\n", &problem);
  ASSERT_TRUE(items) << problem;
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[0].where, "line 3");
  EXPECT_EQ((*items)[0].activity, "3 Ci");
  EXPECT_DOUBLE_EQ((*items)[0].becquerel, 3 * 3.7e10);  // the curie is 3.7E10 Bq by definition
  EXPECT_EQ((*items)[1].where, "line 4");
  EXPECT_EQ((*items)[1].nuclide, "I-131");
}

TEST(DecayInventoryTest, ARowThatIsNotOneNuclideIsRefusedWithItsLine) {
  const struct {
    const char* file;
    const char* problem;
  } cases[] = {
      // Read as Cs-137 alone, Sr-90 would silently go missing from the inventory.
      {"nuclide,activity\nCs-137,1kBq,Sr-90,2kBq\n",
       "line 2: 4 fields where the header has 2 (a value that holds a comma, such as a decimal "
       "comma, must be in quotes)"},
      {"nuclide,activity\nCs-137,1kBq\nSr-90\n", "line 3: 1 field where the header has 2"},
      {"nuclide;activity\nCs-137;1,5;kBq\n",
       "line 2: 3 fields where the header has 2 (a value that holds a semicolon must be in "
       "quotes)"},
      {"nuclide,activity\nCs-137,\"1,500 kBq\"\n",
       "line 2, column 'activity': '1,500 kBq' could be 1.500 kBq or 1500 kBq"},
      {"nuclide,activity\nCs-137,1 mbq\n",
       "line 2, column 'activity': the unit 'mbq' could be MBq (megabecquerel) or mBq"},
      {"nuclide,activity;x\n", "line 1: the header line holds both commas and semicolons"},
      {"nuclide,activity,date\nCs-137,1kBq,today\n",
       "line 1: unknown column 'date' (the columns are nuclide and activity)"},
      {"nuclide,Nuclide\nCs-137,Sr-90\n", "line 1: the column 'nuclide' is named twice"},
      {"\nnuclide\nCs-137\n",
       "line 2: the header row has no column 'activity' (it names the columns nuclide and "
       "activity)"},
      {"nuclide,activity\n,1 kBq\n", "line 2, column 'nuclide': no nuclide named"},
      {"nuclide,activity\nCs-137,\n", "line 2, column 'activity': "},
      {"nuclide,activity\nCs-137,-1 kBq\n", "line 2, column 'activity': "},
      {"nuclide,activity\r\n,\r\n", "the file lists no nuclide"},
      {"", "the file is empty"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(InventoryOfCsv(c.file, &problem)) << c.file;
    EXPECT_TRUE(problem.starts_with(c.problem)) << c.file << ": " << problem;
  }
}

}  // namespace
}  // namespace radikon
