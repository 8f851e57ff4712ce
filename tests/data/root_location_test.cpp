/*
 * Tests how the data root is chosen and when the installed sample is copied into the user's
 * folder. Each test fills in a RootSearch by hand and works on a temporary tree, so the places
 * searched come from its fields. The order is the given folder, a working directory that holds
 * DATA, the env_root folder, then the user's folder, which is filled from the sample if it has no
 * DATA. Failure gives an empty result and a reason in err.
 */
#include "data/root_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixture/fixture_root.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

// Creates the missing parent folders first, since ofstream does not. The stream is a temporary
// that closes at the end of the statement, so a following read sees the whole text; binary mode
// keeps CR LF as written.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A tree with every place the search looks: a working directory, a folder RADIKON_ROOT can name,
// a home, and an installed sample with DATA/ and Input/.
class RootLocationTest : public ::testing::Test {
 protected:
  // No folder but the sample holds DATA, and given, env_root and xdg_data_home are not set here,
  // so an unchanged search_ ends at the user's folder and has to copy.
  RootLocationTest() {
    fs::create_directories(Dir("work"));
    fs::create_directories(Dir("env-root"));
    fs::create_directories(Dir("home"));
    WriteFile(Dir("sample/DATA/RADIKON.NDX"), "index bytes\r\n");
    WriteFile(Dir("sample/Input/example.inp"), "START INPUT\r\n");
    search_.current = Dir("work");
    search_.home = Dir("home").string();
    search_.installed_sample = Dir("sample");
  }
  fs::path Dir(const std::string& relative) const { return tmp_.Path() / relative; }
  fs::path UserFolder() const { return Dir("home/.local/share/radikon"); }

  testing::TempDir tmp_;
  RootSearch search_;
};

TEST_F(RootLocationTest, EachPlaceWinsInItsTurn) {
  // Each row takes away the place that won in the row before and leaves the later ones usable, so
  // the result proves the order and not just that a place was found.
  const struct {
    const char* what;
    bool given, current_has_data, env_root, user_folder_has_data;
    const char* expected;  // relative to the tree
  } cases[] = {
      {"--root before everything", true, true, true, true, "given"},
      {"a working directory with DATA/", false, true, true, true, "work"},
      {"RADIKON_ROOT next", false, false, true, true, "env-root"},
      {"the user's folder last", false, false, false, true, "home/.local/share/radikon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir tmp;
    RootSearch search;
    search.current = tmp.Path() / "work";
    fs::create_directories(search.current);
    // The given and env-root folders get no DATA, yet are still chosen: being named is enough for
    // them, while the working directory needs DATA to count.
    fs::create_directories(tmp.Path() / "given");
    fs::create_directories(tmp.Path() / "env-root");
    if (c.given) search.given = tmp.Path() / "given";
    if (c.current_has_data) fs::create_directories(search.current / "DATA");
    if (c.env_root) search.env_root = (tmp.Path() / "env-root").string();
    search.home = (tmp.Path() / "home").string();
    if (c.user_folder_has_data) {
      fs::create_directories(tmp.Path() / "home/.local/share/radikon/DATA");
    }
    std::string err;
    const auto choice = LocateDataRoot(search, &err);
    ASSERT_TRUE(choice) << err;
    EXPECT_EQ(choice->path, tmp.Path() / c.expected);
    EXPECT_FALSE(choice->made_copy);
  }
}

TEST_F(RootLocationTest, ADataFolderInAnotherLetterCaseCounts) {
  fs::create_directories(Dir("work/data"));
  std::string err;
  const auto choice = LocateDataRoot(search_, &err);
  ASSERT_TRUE(choice) << err;
  EXPECT_EQ(choice->path, Dir("work"));
}

TEST_F(RootLocationTest, FirstUseCopiesTheInstalledSampleOnceAndWhole) {
  std::string err;
  const auto first = LocateDataRoot(search_, &err);
  ASSERT_TRUE(first) << err;
  EXPECT_EQ(first->path, UserFolder());
  EXPECT_TRUE(first->made_copy);
  EXPECT_EQ(ReadFile(UserFolder() / "DATA/RADIKON.NDX"), "index bytes\r\n");
  EXPECT_EQ(ReadFile(UserFolder() / "Input/example.inp"), "START INPUT\r\n");
  // Nothing of the staging folder is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(Dir("home/.local/share"))) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);

  // The user's changes survive: the next start uses the folder as it is.
  WriteFile(UserFolder() / "DATA/RADIKON.NDX", "the user's own index\r\n");
  const auto second = LocateDataRoot(search_, &err);
  ASSERT_TRUE(second) << err;
  EXPECT_FALSE(second->made_copy);
  EXPECT_EQ(ReadFile(UserFolder() / "DATA/RADIKON.NDX"), "the user's own index\r\n");
}

TEST_F(RootLocationTest, AnExistingFolderWithoutDataGetsTheSampleAndKeepsItsFiles) {
  // The folder exists but has no DATA, so the copy still runs, entry by entry: DATA is added,
  // while notes.txt and the existing Input stay.
  WriteFile(UserFolder() / "notes.txt", "mine");
  WriteFile(UserFolder() / "Input/mine.inp", "my aerosol");
  std::string err;
  const auto choice = LocateDataRoot(search_, &err);
  ASSERT_TRUE(choice) << err;
  EXPECT_TRUE(choice->made_copy);
  EXPECT_EQ(ReadFile(UserFolder() / "DATA/RADIKON.NDX"), "index bytes\r\n");
  EXPECT_EQ(ReadFile(UserFolder() / "notes.txt"), "mine");
  // An Input folder of the user's is kept as it is, not mixed with the sample's.
  EXPECT_EQ(ReadFile(UserFolder() / "Input/mine.inp"), "my aerosol");
  EXPECT_FALSE(fs::exists(UserFolder() / "Input/example.inp"));
}

TEST_F(RootLocationTest, XdgDataHomeWhenAbsoluteOnly) {
  search_.xdg_data_home = Dir("xdg").string();
  EXPECT_EQ(UserDataFolder(search_), Dir("xdg/radikon"));
  search_.xdg_data_home = "relative/share";  // ignored, as the XDG rules say
  EXPECT_EQ(UserDataFolder(search_), UserFolder());
  // The relative XDG value is still set, so with home empty neither source gives a folder and the
  // result is an empty path.
  search_.home.clear();
  EXPECT_EQ(UserDataFolder(search_), fs::path());
}

TEST_F(RootLocationTest, NoUsableRootSaysWhy) {
  const struct {
    const char* what;
    // Breaks one part of a working search. The lambdas capture nothing, which lets them convert to
    // this plain function pointer, so the tree comes in as an argument.
    void (*change)(RootSearch&, const fs::path& tree);
    const char* says;
  } cases[] = {
      {"--root that does not exist",
       [](RootSearch& s, const fs::path& t) { s.given = t / "missing"; }, "missing does not exist"},
      {"--root that is a file",
       [](RootSearch& s, const fs::path& t) {
         WriteFile(t / "file", "a file");
         s.given = t / "file";
       },
       "file is not a folder"},
      {"RADIKON_ROOT that does not exist",
       [](RootSearch& s, const fs::path& t) { s.env_root = (t / "missing").string(); },
       "missing, which does not exist"},
      {"RADIKON_ROOT that is a file",
       [](RootSearch& s, const fs::path& t) {
         WriteFile(t / "file", "a file");
         s.env_root = (t / "file").string();
       },
       "file, which is not a folder"},
      {"no home and no XDG_DATA_HOME", [](RootSearch& s, const fs::path&) { s.home.clear(); },
       "neither RADIKON_ROOT nor HOME"},
      {"no installed sample to copy",
       [](RootSearch& s, const fs::path&) { s.installed_sample.reset(); },
       "no installed sample data set"},
      {"a file where the user's folder belongs",
       [](RootSearch&, const fs::path& t) { WriteFile(t / "home/.local/share/radikon", "a file"); },
       "not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir tmp;
    // The copy keeps the fixture's installed sample, while current and home move to a fresh tree
    // without DATA. Left unchanged, this search would succeed by copying, so each failure comes
    // from that row's change.
    RootSearch search = search_;
    search.current = tmp.Path();
    search.home = (tmp.Path() / "home").string();
    c.change(search, tmp.Path());
    std::string err;
    EXPECT_FALSE(LocateDataRoot(search, &err));
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace radikon
