/*
 * Follows a nuclide from index records to the screen: the sort key, the list rows built from an
 * index, the name taken from a chosen row, and the data-set list opened for that name. The indexes
 * for the list tests are built in memory, while the last test reads a fixture directory. List box
 * answers are queued beforehand on the memory console, so their order is the order of the user's
 * choices.
 */
#include "app/nuclide_list.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/data_set_menu.h"
#include "fixture/fixture_root.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

// The key is atomic number x 10000 + mass x 10 + isomer, where no letter counts 0, m 1, n 2 and o
// 3. Ho-166o gives 670000 + 1660 + 3 = 671663, so sorting by key orders by element, then mass,
// then isomer.
TEST(NuclideSortKeyTest, AtomicNumberMassAndIsomer) {
  const struct {
    const char* name;
    int key;
  } cases[] = {
      {"H-3    ", 10030},  {"Cs-137 ", 551370}, {"Tc-99  ", 430990}, {"Tc-99m ", 430991},
      {"Am-242 ", 952420}, {"Am-242m", 952421},  // the "m" of "Am" does not count
      {"Xx-12n ", 10122},                        // an unknown key reads as atomic number 1
      {"Ho-166o", 671663}, {"U-235  ", 922350},
  };
  for (const auto& c : cases) EXPECT_EQ(NuclideSortKey(c.name), c.key) << c.name;
}

// An index with the names given, in the order given (already sorted by name).
std::unique_ptr<NuclideIndex> IndexOf(const std::vector<std::pair<std::string, bool>>& names) {
  testing::RecordFileBuilder b(102);
  // The first record holds the numbers of the first and last nuclide records. It is record 1
  // itself, so six names occupy records 2 to 7.
  b.Add().SetRight(0, 4, "2").SetRight(4, 4, std::to_string(names.size() + 1));
  for (const auto& [name, internal] : names) {
    // The field at 49 decides between "Int" and " - " in a row, and the flag at 98 between "Yes"
    // and "No" in the last column. Only Tc names get "N", so both outcomes can be tested.
    b.Add()
        .Set(0, name)
        .SetRight(49, 6, internal ? "12" : "0")
        .Set(98, name.rfind("Tc", 0) == 0 ? " N" : " Y");
  }
  return std::make_unique<NuclideIndex>(
      std::make_unique<RecordFile>(MemorySource(b.Bytes()), kIndexFile.record_length));
}

TEST(BuildNuclideListTest, RowsAreSortedByMassThenIsomer) {
  // Byte order puts Tc-101 before Tc-95; the list orders by mass number.
  const auto index = IndexOf({{"Tc-101 ", true},
                              {"Tc-95m ", false},
                              {"Tc-95  ", true},
                              {"Tc-99  ", true},
                              {"Tc-99m ", true},
                              {"Te-132 ", true}});
  EXPECT_EQ(BuildNuclideList(*index, "Tc"),
            (std::vector<std::string>{"Tc-95  \t Ext\tInt\t No", "Tc-95m \t Ext\t - \t No",
                                      "Tc-99  \t Ext\tInt\t No", "Tc-99m \t Ext\tInt\t No",
                                      "Tc-101 \t Ext\tInt\t No"}));
  // Te-132 is the last record, so this also shows that the end of the index is read.
  EXPECT_EQ(BuildNuclideList(*index, "Te"), (std::vector<std::string>{"Te-132 \t Ext\tInt\t Yes"}));
  // An element without records gives an empty list, not an error.
  EXPECT_TRUE(BuildNuclideList(*index, "Xe").empty());
}

TEST(BuildNuclideListTest, MoreThanFortyNuclidesAreAllListed) {
  std::vector<std::pair<std::string, bool>> names;
  // Masses 100 to 149 make fifty names, ten above the forty in the test's name.
  for (int mass = 100; mass < 150; ++mass)
    names.push_back({"I-" + std::to_string(mass) + "  ", true});
  // The hyphen is part of the argument: it fills a one-letter symbol up to two characters, the
  // same two that the names begin with.
  const auto rows = BuildNuclideList(*IndexOf(names), "I-");
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows.back().substr(0, 7), "I-149  ");
}

TEST(ChooseNuclideTest, ReturnsTheSevenCharacterName) {
  MemoryConsole console;
  const std::vector<std::string> rows = {"H-3    \t Ext\tInt\t No"};
  // Answers count from 1, so this picks the first row; the name returned is the text before the
  // tab, trailing blanks included.
  console.AnswerListBox(1);
  EXPECT_EQ(ChooseNuclide(console, rows), "H-3    ");
  EXPECT_EQ(console.ListBoxes()[0].heading, "    External / Internal / Chain Parent");
  // Cancelling gives an empty name, the same result as a row number beyond the list.
  console.AnswerListBox(std::nullopt);
  EXPECT_EQ(ChooseNuclide(console, rows), "");
  console.AnswerListBox(7);  // no such row
  EXPECT_EQ(ChooseNuclide(console, rows), "");
}

// The data-set list as the user sees it: the chosen reports' titles echoed on the left, the
// note under the first choice, the highlight moving on.
class SnapshotConsole final : public Console {
 public:
  MemoryConsole screen;
  // One copy of the screen per list box, in the order the boxes opened.
  std::vector<MemoryConsole> at_list_box;
  void MoveTo(int row, int column) override { screen.MoveTo(row, column); }
  int Row() const override { return screen.Row(); }
  int Column() const override { return screen.Column(); }
  void Print(std::string_view text) override { screen.Print(text); }
  void EndLine() override { screen.EndLine(); }
  void SetColors(int f, int b) override { screen.SetColors(f, b); }
  void ShowCursor(bool v) override { screen.ShowCursor(v); }
  void Clear() override { screen.Clear(); }
  std::string ReadLine() override { return screen.ReadLine(); }
  void WaitForKey() override { screen.WaitForKey(); }
  void DiscardInput() override { screen.DiscardInput(); }
  std::optional<int> ListBox(const ListBoxRequest& request) override {
    // The copy is taken before the answer is given, so it shows what the user sees while choosing;
    // later printing changes screen but not the copy.
    at_list_box.push_back(screen);
    return screen.ListBox(request);
  }
  ConsoleEvent ReadEvent() override { return screen.ReadEvent(); }
  std::optional<int> QuitStatus() const override { return screen.QuitStatus(); }
  void SetTitle(std::string_view t) override { screen.SetTitle(t); }
  void MessageBox(std::string_view t, std::string_view title) override {
    screen.MessageBox(t, title);
  }
};

TEST(SelectDataSetsTest, TitlesOnTheLeftAndTheNoteAfterTheFirstChoice) {
  testing::TempDir dir;
  testing::WriteFixtureRoot(dir.Path());
  const DataRoot root(dir.Path());
  auto index = NuclideIndex::Open(dir.Path() / "DATA" / "RADIKON.NDX", nullptr);
  SnapshotConsole console;
  console.screen.AnswerListBox(2);   // decay
  console.screen.AnswerListBox(4);   // external
  console.screen.AnswerListBox(22);  // the empty row: nothing happens
  console.screen.AnswerListBox(std::nullopt);
  console.Clear();
  SelectDataSets(console, root, *index, "Cs-137 ", "OutPut/Cs-137_1.TXT");
  // Two choices, the ignored empty row and the cancel each open a box. Counting from 0,
  // at_list_box[1] is therefore the screen after the first choice.
  ASSERT_EQ(console.at_list_box.size(), 4u);
  const MemoryConsole& after_first = console.at_list_box[1];
  EXPECT_EQ(after_first.RowText(2), "   Nuclear Decay Data");
  EXPECT_EQ(after_first.RowText(42),
            " Selected data sets will be displayed after processing all selections for this "
            "nuclide.");
  EXPECT_EQ(after_first.RowText(43), " That is, after clicking the <Cancel> button.");
  EXPECT_EQ(after_first.CellAt(42, 2).foreground, kYellow);
  const MemoryConsole& after_second = console.at_list_box[2];
  // Titles stack in the order of choosing: choice 4 lands on row 3, right below the first title.
  EXPECT_EQ(after_second.RowText(3), "   External Dose Coefficients");
  // After choice 4 the highlight stands on 5, and the empty row 22 has not moved it.
  EXPECT_EQ(console.screen.ListBoxes()[3].highlight, 5);
  // The screen is cleared at the end.
  EXPECT_TRUE(console.screen.NonEmptyRows().empty());
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "OutPut" / "Cs-137_1.TXT"));
}

}  // namespace
}  // namespace radikon
