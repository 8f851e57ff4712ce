// How a data root finds and reads its files, on a root held in memory: the exact name first,
// else the one name that differs only in letter case (the smallest of several), never a folder
// where a file belongs; and the same answers on the machine's own disk.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/data_root.h"
#include "fixture/fixture_root.h"
#include "support/memory_disk.h"

namespace radikon {
namespace {

using testing::MemoryDisk;

TEST(DataRootTest, FindsFilesByExactNameElseIgnoringCase) {
  MemoryDisk disk;
  disk.Write("r/DATA/RK_ING.HDB", "exact");
  disk.Write("r/DATA/rk_ing.hdb", "lower");
  disk.Write("r/data/Other.TXT", "in a second data folder");
  disk.Write("r/Input/example.INP", "aerosol");
  disk.Write("r/Input/EXAMPLE.inp", "aerosol, other case");
  disk.MakeFolder("r/DATA/Folder.TXT");
  const DataRoot root("r", disk);

  struct Case {
    const char* folder;
    const char* name;
    const char* found;  // "" for none
  };
  for (const Case& c : {
           Case{"DATA", "RK_ING.HDB", "r/DATA/RK_ING.HDB"},  // the exact name wins
           // The folder "data" exists as written, so the search stays in it.
           Case{"data", "RK_ING.HDB", ""},
           Case{"data", "other.txt", "r/data/Other.TXT"},
           Case{"DATA", "Rk_Ing.Hdb", "r/DATA/RK_ING.HDB"},  // the smallest of the two variants
           Case{"input", "example.inp", "r/Input/EXAMPLE.inp"},
           Case{"DATA", "Folder.TXT", ""},  // a folder is not a file
           Case{"DATA", "missing.TXT", ""},
           Case{"Output", "x.TXT", ""},
       }) {
    const auto found = root.Find(c.folder, c.name);
    if (*c.found == '\0') {
      EXPECT_FALSE(found) << c.folder << "/" << c.name << " found " << found->string();
    } else {
      ASSERT_TRUE(found) << c.folder << "/" << c.name;
      EXPECT_EQ(found->generic_string(), c.found);
    }
  }
  // A folder in a file's place is an entry all the same, for messages that name it.
  const auto entry = root.FindEntry("DATA", "folder.txt");
  ASSERT_TRUE(entry);
  EXPECT_EQ(disk.KindOf(*entry), EntryKind::kFolder);
}

TEST(DataRootTest, OpensAndReadsFilesItFinds) {
  MemoryDisk disk;
  disk.Write("r/DATA/ICRP66.TXT", "line 1\r\nline 2\r\n");
  const DataRoot root("r", disk);
  EXPECT_EQ(root.ReadWhole("DATA", "icrp66.txt"), "line 1\r\nline 2\r\n");
  std::string err = "left over";
  EXPECT_EQ(root.Open("DATA", "RADIKON.DEP", &err), nullptr);
  EXPECT_EQ(err, "");  // missing, not unreadable
  EXPECT_FALSE(root.ReadWhole("Input", "a.inp"));
  EXPECT_EQ(root.PathFor("data", "new.TXT").generic_string(), "r/DATA/new.TXT");
  EXPECT_EQ(root.PathFor("OutPut", "Cs-137_1.TXT").generic_string(), "r/OutPut/Cs-137_1.TXT");
}

// The machine's disk gives the answers the memory disk gives, on the same small tree.
TEST(DataRootTest, TheLocalDiskAnswersAsTheMemoryDiskDoes) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "DATA" / "Folder.TXT");
  std::ofstream(dir.Path() / "DATA" / "RK_ING.HDB", std::ios::binary) << "exact";
  const DataRoot root(dir.Path());
  ASSERT_TRUE(root.Find("data", "rk_ing.hdb"));
  EXPECT_EQ(root.Find("data", "rk_ing.hdb")->filename(), "RK_ING.HDB");
  EXPECT_EQ(root.ReadWhole("DATA", "RK_ING.HDB"), "exact");
  EXPECT_FALSE(root.Find("DATA", "Folder.TXT"));
  EXPECT_EQ(LocalDisk().KindOf(dir.Path() / "DATA" / "Folder.TXT"), EntryKind::kFolder);
  EXPECT_EQ(LocalDisk().KindOf(dir.Path() / "none"), EntryKind::kMissing);
  const auto names = LocalDisk().List(dir.Path() / "DATA");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->size(), 2u);
  std::string err;
  EXPECT_EQ(LocalDisk().Open(dir.Path() / "DATA" / "Folder.TXT", &err), nullptr);
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
}

}  // namespace
}  // namespace radikon
