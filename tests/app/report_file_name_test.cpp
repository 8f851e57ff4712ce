/*
 * Checks the numbering of report files and the nuclide name that goes into them. Each fixture test
 * starts with an empty OutPut folder under its own temporary root, puts files there through
 * Existing and asks Next for a name, so the order of these calls decides the answer. Names with
 * separators and dots must still give a file directly in OutPut.
 */
#include "app/report_file_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/data_root.h"
#include "fixture/fixture_root.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

using testing::TempDir;
using testing::WriteFile;

class NextReportFileNameTest : public ::testing::Test {
 protected:
  NextReportFileNameTest() { fs::create_directories(dir_.Path() / "OutPut"); }

  void Existing(const std::string& name) { WriteFile(dir_.Path() / "OutPut" / name, "report\r\n"); }
  std::string Next(std::string_view nuclide) const {
    return NextReportFileName(DataRoot(dir_.Path()), nuclide);
  }

  TempDir dir_;
};

TEST_F(NextReportFileNameTest, FirstNumberIsOne) {
  EXPECT_EQ(Next("Tc-99m "), "OutPut/Tc-99m_1.TXT");
  EXPECT_EQ(Next("Cs-137"), "OutPut/Cs-137_1.TXT");
}

TEST_F(NextReportFileNameTest, TakesTheSmallestFreeNumber) {
  Existing("Tc-99m_1.TXT");
  Existing("Tc-99m_2.TXT");
  EXPECT_EQ(Next("Tc-99m "), "OutPut/Tc-99m_3.TXT");
  // Another nuclide's files, and the ground state's, do not count.
  EXPECT_EQ(Next("Tc-99  "), "OutPut/Tc-99_1.TXT");
}

TEST_F(NextReportFileNameTest, FillsAGapBeforeTheNumbersInUse) {
  Existing("Tc-99m_2.TXT");
  EXPECT_EQ(Next("Tc-99m "), "OutPut/Tc-99m_1.TXT");
  Existing("Tc-99m_1.TXT");
  Existing("Tc-99m_3.TXT");
  Existing("Tc-99m_10.TXT");
  // With 1, 2, 3 and 10 in use the answer is 4: not 5, from counting files, nor 11, from the
  // highest number.
  EXPECT_EQ(Next("Tc-99m "), "OutPut/Tc-99m_4.TXT");
}

TEST_F(NextReportFileNameTest, NameLosesItsBlanks) {
  EXPECT_EQ(Next("Kr-8   "), "OutPut/Kr-8_1.TXT");
  EXPECT_EQ(Next("  H-3  "), "OutPut/H-3_1.TXT");
  Existing("Kr-8_1.TXT");
  EXPECT_EQ(Next("Kr-8   "), "OutPut/Kr-8_2.TXT");
}

TEST(ReportNameStemTest, ReplacesWhatCouldLeaveTheFolder) {
  const struct {
    std::string name;
    std::string stem;
  } cases[] = {
      {"Tc-99m ", "Tc-99m"},
      {"../etc", "___etc"},
      {"a/b", "a_b"},
      {"a\\b", "a_b"},
      {"..\\..\\x", "______x"},
      {"/abs", "_abs"},
      {"..", "__"},
      {std::string("a\0b", 3), "a_b"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportNameStem(c.name), c.stem) << c.name;
}

TEST_F(NextReportFileNameTest, HostileNamesStayInOutPut) {
  // Resolved through symbolic links because the results below are too; a temporary folder reached
  // through a link would otherwise not compare equal.
  const fs::path out = fs::canonical(dir_.Path() / "OutPut");
  for (const std::string name : {"../x", "..", "...", "....", "a/../../b", "/etc/passwd",
                                 "..\\..\\y", "./.", ". /..", "x/", "/", "\\"}) {
    const fs::path shown = Next(name);
    EXPECT_EQ(shown.parent_path(), "OutPut") << name << " gave " << shown;
    // "OutPut/.." has the parent OutPut as written, but folds to ".", whose parent is empty.
    EXPECT_EQ(shown.lexically_normal().parent_path(), "OutPut") << name << " gave " << shown;
    // The report file does not exist yet, so canonical would throw here; weakly_canonical resolves
    // the part that exists.
    EXPECT_EQ(fs::weakly_canonical(dir_.Path() / shown).parent_path(), out)
        << name << " gave " << shown;
  }
}

}  // namespace
}  // namespace radikon
