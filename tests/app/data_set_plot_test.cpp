// The p key of the data-set list: which plot belongs to which data set, and the round trip from
// the list to the picture and back, through the in-memory console.
#include "app/data_set_plot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/data_set_menu.h"
#include "fixture/fixture_root.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

TEST(DataSetPlotTest, EachDataSetHasItsPlotOrAMessage) {
  const struct {
    DataSet set;
    bool dose, spectrum, mono, thirty_day;
    std::optional<double> sg;
  } cases[] = {
      {DataSet::kDecay, false, true, false, false, std::nullopt},
      {DataSet::kInhalationMono, true, false, true, false, std::nullopt},
      {DataSet::kInhalationIcrp, true, false, false, false, std::nullopt},
      {DataSet::kInhalationLogNormal, true, false, false, false, 1.8},  // the S_g entered last
      {DataSet::kInhalation30DayMono, true, false, true, true, std::nullopt},
      {DataSet::kInhalation30DayIcrp, true, false, false, true, std::nullopt},
      {DataSet::kInhalation30DayLogNormal, true, false, false, true, 1.8},
      {DataSet::kInhalationArbitrary, false, false, false, false, std::nullopt},
      {DataSet::kInhalation30DayArbitrary, false, false, false, false, std::nullopt},
      {DataSet::kExternal, false, false, false, false, std::nullopt},
      {DataSet::kIngestion, false, false, false, false, std::nullopt},
      {DataSet::kRiskInhalation, false, false, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    const DataSetPlot plot = PlotOfDataSet(c.set, "Cs-137 ", 1.8);
    const std::string name(InfoOf(c.set).command_name);
    EXPECT_EQ(plot.dose.has_value(), c.dose) << name;
    EXPECT_EQ(plot.spectrum, c.spectrum) << name;
    EXPECT_EQ(plot.message.empty(), c.dose || c.spectrum) << name;
    if (!plot.dose) continue;
    EXPECT_EQ(plot.dose->nuclide, "Cs-137") << name;
    EXPECT_EQ(plot.dose->mono, c.mono) << name;
    EXPECT_EQ(plot.dose->thirty_day, c.thirty_day) << name;
    EXPECT_EQ(plot.dose->sg, c.sg) << name;
  }
  // Before any S_g has been entered, User LogNormal's plot takes 2.5.
  EXPECT_EQ(PlotOfDataSet(DataSet::kInhalationLogNormal, "Cs-137", std::nullopt).dose->sg,
            kPlotDefaultSg);
}

// p on a row draws its plot, any key brings the list back on the same row, and no report is
// written; a heading and a data set without a plot give a message; a plot whose data are not
// there says why.
TEST(DataSetPlotTest, ThePlotKeyDrawsAndReturnsToTheList) {
  testing::TempDir dir;
  testing::WriteFixtureRoot(dir.Path());
  const DataRoot root(dir.Path());
  auto index = NuclideIndex::Open(dir.Path() / "DATA" / "RADIKON.NDX", nullptr);
  ASSERT_TRUE(index);
  MemoryConsole console;
  console.SetView({24, 80});
  console.AnswerListBoxWithKey(8, kPlotKey);  // Poly dispersed - ICRP AMAD
  console.PressKey('x');                      // back from the picture
  console.AnswerListBoxWithKey(1, 'P');       // a heading
  console.AnswerListBoxWithKey(4, kPlotKey);  // external: no plot
  console.AnswerListBoxWithKey(2, kPlotKey);  // the decay summary: the fixture has no ICRP 107
  console.AnswerListBox(std::nullopt);
  SelectDataSets(console, root, *index, "Cs-137 ", "OutPut/Cs-137_1.TXT");

  ASSERT_EQ(console.Pictures().size(), 1u);
  const std::vector<std::string>& picture = console.Pictures()[0];
  ASSERT_EQ(picture.size(), 24u);
  EXPECT_NE(picture[0].find("Cs-137 inhalation, committed effective dose, Adult"),
            std::string::npos)
      << picture[0];
  EXPECT_EQ(picture.back(), "Press any key to return to the list.");
  for (const std::string& line : picture) {
    EXPECT_LE(line.size(), 80u) << line;  // ASCII marks: the console shows no Unicode
    for (char c : line) EXPECT_LT(static_cast<unsigned char>(c), 128u) << line;
  }
  const auto& boxes = console.ListBoxes();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0].key_hint, kPlotKeyHint);
  EXPECT_EQ(boxes[1].highlight, 8);  // the list comes back on the row that was plotted
  EXPECT_EQ(boxes[1].title, "RADIKON Cs-137 Dosimetric Data Sets");  // nothing written
  const auto& messages = console.MessageBoxes();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].first.find("A heading has no plot"), std::string::npos);
  EXPECT_NE(messages[1].first.find("This data set has no plot"), std::string::npos);
  EXPECT_NE(messages[2].first.find("The plot cannot be made: DATA/ICRP107/"), std::string::npos)
      << messages[2].first;
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "OutPut" / "Cs-137_1.TXT"));
}

}  // namespace
}  // namespace radikon
