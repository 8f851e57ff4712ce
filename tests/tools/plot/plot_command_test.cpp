// radikon-plot run in-process on the sample: every plot as a file and as CSV, and bad input
// told in one line with the status it deserves.

#include "data/problem.h"
#include "plot_command.h"

#include <gtest/gtest.h>

#include "reports/illustrative_data.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "fixture/fixture_root.h"
#include "support/csv_rows.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

// Built from a path fixed at compile time, so the tests find the sample from whatever directory
// they are started in.
const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

struct Result {
  int status;
  std::string out;
  std::string err;
};

// Puts the program name and the sample root in front of the arguments and captures both streams.
// No terminal is described to the command here, so a plot without -o or --format ends with the
// "not a terminal" message; the terminal test calls RunPlotCommand itself.
Result RunPlot(std::vector<std::string> args) {
  args.insert(args.begin(), {"radikon-plot", "--root", kSample.string()});
  std::ostringstream out, err;
  const int status = RunPlotCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// The first word of each entry is the plot's name, which the tests also use as file name and as
// the expected value of the CSV column "plot". The list is built once and handed out by reference,
// so callers copy an entry before adding options to it.
const std::vector<std::vector<std::string>>& EveryPlot() {
  static const std::vector<std::vector<std::string>> plots = {
      {"deposition", "--age", "adult"},
      {"dose", "Cs-137"},
      {"decay", "Mo-99=1GBq", "--to", "10d"},
      {"spectrum", "Co-60"},
  };
  return plots;
}

TEST(PlotCommandTest, EveryPlotIsWrittenAsEachKindOfFile) {
  testing::TempDir dir;
  // The first bytes each format must begin with. No --format is given below, so they show that the
  // extension alone selects the format.
  const std::pair<const char*, std::string> kinds[] = {
      {".svg", "<?xml"}, {".png", "\x89PNG"}, {".pdf", "%PDF"}};
  for (const auto& plot : EveryPlot()) {
    for (const auto& [extension, magic] : kinds) {
      const fs::path file = dir.Path() / (plot[0] + extension);
      std::vector<std::string> args = {"-o", file.string()};
      args.insert(args.end(), plot.begin(), plot.end());
      const Result r = RunPlot(args);
      EXPECT_EQ(r.status, 0) << plot[0] << extension << ": " << r.err;
      // With -o the plot goes to the file, and standard output must stay empty.
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(testing::ReadFile(file).substr(0, magic.size()), magic) << file;
    }
  }
}

TEST(PlotCommandTest, TheCsvHasTheColumnsAndTheDepositionTotal) {
  for (const auto& plot : EveryPlot()) {
    std::vector<std::string> args = {"--format", "csv"};
    args.insert(args.end(), plot.begin(), plot.end());
    const Result r = RunPlot(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "plot,panel,curve,style,x,x_unit,y,y_unit,note");
    const auto rows = testing::ParseCsvRows(r.out);
    // An assertion that stops the test, because rows[0] is read next.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].at("plot"), plot[0]);
    if (plot[0] == "deposition") {
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                              [](const auto& row) { return row.at("curve") == "Total"; }));
    }
    if (plot[0] == "dose") {
      EXPECT_EQ(rows[0].at("note"), kIllustrativeReportLine);
    }
  }
  // The same rows into a file with -o.
  testing::TempDir dir;
  const fs::path file = dir.Path() / "co60.csv";
  const Result to_file = RunPlot({"--format", "csv", "-o", file.string(), "spectrum", "Co-60"});
  ASSERT_EQ(to_file.status, 0) << to_file.err;
  EXPECT_EQ(to_file.out, "");
  // The file must equal the standard output of the same command byte for byte.
  EXPECT_EQ(testing::ReadFile(file), RunPlot({"--format", "csv", "spectrum", "Co-60"}).out);
}

TEST(PlotCommandTest, OptionsAfterThePlotAreTheCommandsToo) {
  const Result r = RunPlot({"spectrum", "Co-60", "--format", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Read against the header: panel 1, curve Gamma, style sticks, x = 1.17323 MeV, y = 0.9985. The
  // text stops at the comma before y_unit, so unit and note are left open.
  EXPECT_NE(r.out.find("spectrum,1,Gamma,sticks,1.17323,MeV,0.9985,"), std::string::npos);
}

// Without -o every plot is drawn on the terminal of standard output, sized to its window: braille
// cells in a UTF-8 locale, ASCII marks in the C locale, no colour codes with NO_COLOR.
TEST(PlotCommandTest, WithoutAFileEveryPlotIsDrawnOnTheTerminal) {
  for (const char* locale : {"C", "C.UTF-8"}) {
    // The terminal is described by this struct and passed in, so the test needs no real window and
    // does not depend on the environment it runs in.
    plot::TerminalEnvironment terminal;
    terminal.is_terminal = true;
    terminal.no_color = true;
    terminal.term = "xterm-256color";
    terminal.locale = locale;
    terminal.columns = 80;
    terminal.rows = 24;
    // Taken by value on purpose: the insertion below would otherwise have to change the shared
    // list. After it, args[3] is the plot's name.
    for (std::vector<std::string> args : EveryPlot()) {
      args.insert(args.begin(), {"radikon-plot", "--root", kSample.string()});
      std::ostringstream out, err;
      ASSERT_EQ(RunPlotCommand(args, out, err, terminal), 0) << args[3] << err.str();
      const std::string text = out.str();
      // Without colour there must be no escape character at all, even though the terminal type
      // offers 256 colours.
      EXPECT_EQ(text.find('\x1b'), std::string::npos) << args[3];
      const bool ascii = std::all_of(text.begin(), text.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 128; });
      // Tested in both directions: the C locale must give pure ASCII, and the UTF-8 locale must
      // give at least one character beyond it.
      EXPECT_EQ(ascii, std::string(locale) == "C") << args[3];
      std::istringstream lines(text);
      std::string line;
      int count = 0;
      while (std::getline(lines, line)) {
        ++count;
        // Braille and box characters are three bytes and one column each.
        std::size_t columns = 0;
        // Counts the bytes that begin a character. In UTF-8 the following bytes have the form
        // 10xxxxxx, so the mask leaves 0x80 for them: the braille cell E2 A0 80 adds 1, not 3.
        for (char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(columns, 80u) << args[3] << ": " << line;
      }
      EXPECT_GT(count, 10) << args[3];
      // One line fewer than the 24 rows set above; the lower bound rules out a drawing that is
      // nearly empty.
      EXPECT_LE(count, 23) << args[3];
    }
  }
}

TEST(PlotCommandTest, BadInputIsOneLineAndTheRightStatus) {
  struct Bad {
    std::vector<std::string> args;
    // In this table 1 stands for a nuclide that is unknown or lacks the data the plot needs, and 2
    // for every other mistake in the arguments.
    int status;
    // Only a part of the message, searched for anywhere in the error output.
    std::string says;
  };
  // In the last case the misspelt word is also the value of --root. The complaint must still be
  // about the plot name, with its suggestion, and not about the directory.
  const std::vector<Bad> cases = {
      {{"dose", "Cs-137"},
       2,
       "not a terminal: give -o FILE.svg|.png|.pdf for a picture, or --format csv"},
      {{"--format", "csv", "dose", "Xx-99"}, 1, "no nuclide 'Xx-99'"},
      {{"--format", "csv", "dose", "Kr-85"}, 1, "Kr-85 has no inhalation data"},
      {{"--format", "csv", "spectrum", "Xx-99"}, 1, "unknown nuclide 'Xx-99'"},
      {{"--format", "csv", "decay", "Xx-99=1Bq", "--to", "1d"}, 1, "unknown nuclide 'Xx-99'"},
      {{"--format", "csv", "dose", "Cs-137", "--sg", "1"},
       2,
       "--sg must be a number greater than 1 and at most 10"},
      {{"--format", "csv", "dose", "Cs-137", "--sg", "big"}, 2, "--sg"},
      {{"--format", "csv", "deposition", "--sg", "0.5"}, 2, "--sg must be"},
      {{"--format", "csv", "dose", "Cs-137", "--type", "Q"}, 2, "--type"},
      {{"--format", "csv", "dose", "Cs-137", "--age", "old"}, 2, "unknown age group 'old'"},
      {{"--format", "csv", "deposition", "--age", "old"}, 2, "or Worker"},
      {{"--format", "csv", "dose", "Cs-137", "--mono", "--sg", "2"}, 2, "excludes"},
      {{"--format", "csv", "dose", "Cs-137", "--organ", "Liver"}, 2, "--30day"},
      {{"--format", "csv", "dose", "Cs-137", "--30day", "--organ", "Brain"}, 2, "no organ 'Brain'"},
      {{"--format", "csv", "dose", "Pu-239", "--form", "glass"}, 2, "no chemical form"},
      {{"--format", "csv", "decay", "Mo-99=1GBq"}, 2, "--to"},
      {{"--format", "csv", "decay", "Mo-99=1GBq", "--to", "3 weeks"}, 2, "--to"},
      {{"--format", "csv", "decay", "Mo-99=1Gq", "--to", "1d"}, 2, "command line"},
      {{"--format", "csv", "decay", "Mo-99=1GBq", "--to", "1d", "--from", "2d"}, 2, "--from"},
      {{"-o", "x.txt", "spectrum", "Co-60"}, 2, "cannot tell the picture's format"},
      {{"--format", "png", "spectrum", "Co-60"}, 2, "needs -o FILE"},
      {{"--format", "csv"}, 2, "no plot named: give one of deposition, dose, decay or spectrum"},
      {{"--format", "csv", "histogram"},
       2,
       "command line: unknown plot 'histogram' (the plots are deposition, dose, decay and "
       "spectrum)"},
      {{"--root", "specturm", "specturm", "Co-60"},
       2,
       "command line: unknown plot 'specturm' (the plots are deposition, dose, decay and "
       "spectrum; did you mean spectrum?)"},
  };
  for (const Bad& bad : cases) {
    const Result r = RunPlot(bad.args);
    std::string args;
    for (const auto& a : bad.args) args += a + ' ';
    EXPECT_EQ(r.status, bad.status) << args << r.err;
    // Nothing may reach standard output on failure, so a CSV redirected to a file does not end up
    // holding half a plot or an error text.
    EXPECT_EQ(r.out, "") << args;
    EXPECT_TRUE(r.err.starts_with("radikon-plot: ")) << args << r.err;
    EXPECT_NE(r.err.find(bad.says), std::string::npos) << args << r.err;
    // One line, and the usage after a syntax error.
    const std::string first = r.err.substr(0, r.err.find('\n') + 1);
    EXPECT_TRUE(r.err == first || r.err.substr(first.size()).starts_with("Usage:"))
        << args << r.err;
  }
}

// The directory "missing" is never created inside the fresh temporary one, so opening the file
// fails. Picture and CSV are written in separate runs, and both must give the same status.
TEST(PlotCommandTest, AFileThatCannotBeWrittenEndsWithItsOwnStatus) {
  testing::TempDir dir;
  const Result r =
      RunPlot({"-o", (dir.Path() / "missing" / "p.svg").string(), "spectrum", "Co-60"});
  EXPECT_EQ(r.status, kExitNotWritten);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  const Result csv =
      RunPlot({"--format", "csv", "-o", (dir.Path() / "missing" / "p.csv").string(), "deposition"});
  EXPECT_EQ(csv.status, kExitNotWritten);
  EXPECT_NE(csv.err.find("cannot write"), std::string::npos) << csv.err;
}

TEST(PlotCommandTest, HelpAndVersion) {
  const Result help = RunPlot({"--help"});
  EXPECT_EQ(help.status, 0);
  // Help is a successful run: the text is expected on standard output, with status 0, and must
  // name all four plots.
  for (const char* word : {"deposition", "dose", "decay", "spectrum", "--format", "Exit status"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  const Result version = RunPlot({"--version"});
  EXPECT_EQ(version.status, 0);
  // Only the prefix is compared, so the test holds whatever number follows it.
  EXPECT_TRUE(version.out.starts_with("radikon-plot ")) << version.out;
}

}  // namespace
}  // namespace radikon
