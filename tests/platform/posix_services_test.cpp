#include "platform/posix_services.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fixture/fixture_root.h"
#include "platform/memory_console.h"

namespace radikon {
namespace {

TEST(PosixServicesTest, PagerWordsAreSplitWithoutAShell) {
  EXPECT_EQ(SplitWords("less -R"), (std::vector<std::string>{"less", "-R"}));
  EXPECT_EQ(SplitWords("  more  "), (std::vector<std::string>{"more"}));
  // Shell syntax stays literal text: nothing is run through a shell.
  EXPECT_EQ(SplitWords("less; rm -rf x"), (std::vector<std::string>{"less;", "rm", "-rf", "x"}));
  EXPECT_TRUE(SplitWords("").empty());
}

TEST(PosixServicesTest, ProgramsAreFoundOnThePath) {
  EXPECT_FALSE(FindProgram("sh", false).empty());
  EXPECT_TRUE(FindProgram("no-such-program-here", false).empty());
}

// Without a desktop a text file goes to $PAGER in this terminal, which is left and taken back
// around it; the pager gets the file as one argument.
TEST(PosixServicesTest, TextFilesGoToThePagerOutsideAGraphicalSession) {
  testing::TempDir dir;
  testing::WriteFile(dir.Path() / "OutPut" / "a b.TXT", "report\r\n");
  const auto log = dir.Path() / "pager.log";
  testing::WriteFile(dir.Path() / "pager.sh",
                     "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"" + log.string() + "\"\n");
  std::filesystem::permissions(dir.Path() / "pager.sh", std::filesystem::perms::owner_all);
  ::setenv("PAGER", (dir.Path() / "pager.sh").c_str(), 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  MemoryConsole console;
  int suspended = 0;
  int resumed = 0;
  PosixServices services(
      dir.Path(), console, [&] { ++suspended; }, [&] { ++resumed; });
  services.OpenWithViewer("OutPut/a b.TXT");
  EXPECT_EQ(suspended, 1);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(testing::ReadFile(log), (dir.Path() / "OutPut" / "a b.TXT").string() + "\n");
  // A missing file has no effect; a PDF without a text twin gets a message.
  services.OpenWithViewer("OutPut/none.TXT");
  EXPECT_EQ(suspended, 1);
  testing::WriteFile(dir.Path() / "DATA" / "UserGuide.pdf", "%PDF");
  services.OpenWithViewer("DATA/UserGuide.pdf");
  ASSERT_EQ(console.MessageBoxes().size(), 1u);
  EXPECT_NE(console.MessageBoxes()[0].first.find("UserGuide.pdf"), std::string::npos);
  ::unsetenv("PAGER");
}

}  // namespace
}  // namespace radikon
