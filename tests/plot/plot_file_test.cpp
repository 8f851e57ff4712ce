// Picture files through PLplot: each format is written as a real file of its kind, and a file
// that cannot be written leaves what was there.

#include "plot/plot_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fixture/fixture_root.h"

namespace radikon::plot {
namespace {

namespace fs = std::filesystem;

// Builds two equal panels holding a line, markers and sticks, so one write passes through all
// three styles and the stacking of panels. The x axis has fixed limits while the y axis takes its
// span from the data.
Plot Sample(DataLabel label) {
  Plot plot;
  plot.kind = "dose";
  plot.title = "A test picture, AMAD in um";
  plot.source = "the test";
  plot.origin = {label, label == DataLabel::kComputed ? "Computed by RADIKON" : ""};
  Panel panel;
  panel.x = {"AMAD", "um", Scale::kLog, 0.001, 20.0};
  panel.y = {"Committed effective dose coefficient", "Sv/Bq", Scale::kLog, std::nullopt,
             std::nullopt};
  // The second y is 0, which has no place on the log axis: a writer has to get past it and still
  // finish the file.
  panel.curves.push_back({"Type F", CurveStyle::kLine, {0.001, 0.1, 1, 20}, {1e-9, 0, 3e-9, 2e-9}});
  panel.curves.push_back({"Type F at 1 and 5 um", CurveStyle::kMarkers, {1, 5}, {3e-9, 2.5e-9}});
  panel.curves.push_back({"Lines", CurveStyle::kSticks, {0.01, 0.5}, {1e-8, 1e-10}});
  plot.panels = {panel, panel};
  return plot;
}

TEST(PlotFileTest, EachFormatIsARealFileOfItsKind) {
  struct Kind {
    const char* name;
    std::string magic;
  };
  // The first bytes identify the format whatever the file is called; for PNG they are the fixed
  // eight-byte signature.
  const Kind kinds[] = {{"p.svg", "<?xml"}, {"p.png", "\x89PNG\r\n\x1a\n"}, {"p.pdf", "%PDF-"}};
  testing::TempDir dir;
  for (const Kind& kind : kinds) {
    const fs::path file = dir.Path() / kind.name;
    const auto format = PlotFileFormatOf(file);
    ASSERT_TRUE(format) << kind.name;
    Problem problem;
    // Both labels go to the same path, so the second write also covers replacing a file that
    // exists.
    for (const DataLabel label : {DataLabel::kIllustrative, DataLabel::kComputed}) {
      ASSERT_TRUE(WritePlotFile(Sample(label), file, *format, &problem)) << problem.what;
      const std::string bytes = testing::ReadFile(file);
      EXPECT_EQ(bytes.substr(0, kind.magic.size()), kind.magic) << kind.name;
      EXPECT_GT(bytes.size(), 1000u) << kind.name;
    }
    if (*format == PlotFileFormat::kSvg) {
      EXPECT_NE(testing::ReadFile(file).find("<svg"), std::string::npos);
    }
  }
  // Nothing is left beside the files.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++entries;
  // Six writes to three names must leave three entries; a leftover temporary file would raise the
  // count.
  EXPECT_EQ(entries, 3u);
}

TEST(PlotFileTest, TheFormatComesFromTheExtension) {
  EXPECT_EQ(PlotFileFormatOf("a/B.SVG"), PlotFileFormat::kSvg);
  EXPECT_EQ(PlotFileFormatOf("x.Png"), PlotFileFormat::kPng);
  EXPECT_EQ(PlotFileFormatOf("x.pdf"), PlotFileFormat::kPdf);
  EXPECT_FALSE(PlotFileFormatOf("x.csv"));
  // A bare "svg" is a file name without an extension, so it gives no format.
  EXPECT_FALSE(PlotFileFormatOf("svg"));
}

TEST(PlotFileTest, AFileThatCannotBeWrittenIsToldAndWhatWasThereStays) {
  testing::TempDir dir;
  Problem problem;
  // The folder "no" does not exist, so the write has nowhere to put its file.
  EXPECT_FALSE(WritePlotFile(Sample(DataLabel::kAsPublished), dir.Path() / "no" / "p.svg",
                             PlotFileFormat::kSvg, &problem));
  EXPECT_EQ(problem.kind, ProblemKind::kNotWritten);
  EXPECT_NE(problem.what.find("cannot write"), std::string::npos) << problem.what;
  if (geteuid() == 0) return;  // root writes into a read-only folder
  const fs::path file = dir.Path() / "p.svg";
  testing::WriteFile(file, "old");
  // Without write permission on the folder no entry can be created or renamed in it, though
  // "p.svg" itself stays writable. The expected failure therefore relies on the writer needing a
  // new entry instead of overwriting the old file in place.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(
      WritePlotFile(Sample(DataLabel::kAsPublished), file, PlotFileFormat::kSvg, &problem));
  // Removing entries needs write permission on the folder, so it is given back before the test
  // ends.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_EQ(testing::ReadFile(file), "old");
}

}  // namespace
}  // namespace radikon::plot
