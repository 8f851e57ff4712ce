// The same user input tried through every command that takes it, in-process on the bundled
// sample: one reader of each kind behind every front end, so each spelling that one command
// takes, the others take too, and each refusal reads alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "batch_command.h"
#include "data/problem.h"
#include "decay_command.h"
#include "deposition_command.h"
#include "dose_command.h"
#include "filguard_command.h"
#include "fixture/fixture_root.h"
#include "plot_command.h"
#include "support/csv_rows.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

struct Result {
  // Differs from the 0, 1 and 2 that the tests expect, so a Result nobody filled does not pass for
  // a run.
  int status = -1;
  std::string out;
  std::string err;
};

using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

// Puts the program name and the sample's root ahead of the caller's arguments, as on a real
// command line, and catches both streams in strings. No shell is involved, so an argument such as
// "Cs 137" stays one argument with its blank.
Result RunCommand(const Command& command, const std::string& program,
                  std::vector<std::string> args) {
  args.insert(args.begin(), {program, "--root", kSample.string()});
  std::ostringstream out;
  std::ostringstream err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

Result Report(std::vector<std::string> args) {
  return RunCommand(RunBatchCommand, "radikon-report", std::move(args));
}
Result Dose(std::vector<std::string> args) {
  return RunCommand(RunDoseCommand, "radikon-dose", std::move(args));
}
Result Decay(std::vector<std::string> args) {
  return RunCommand(RunDecayCommand, "radikon-decay", std::move(args));
}
Result Plot(std::vector<std::string> args) {
  // The lambda calls RunPlotCommand with just the three arguments that Command passes.
  return RunCommand([](const std::vector<std::string>& a, std::ostream& o,
                       std::ostream& e) { return RunPlotCommand(a, o, e); },
                    "radikon-plot", std::move(args));
}

// The output without the lines of radikon-dose that echo each intake as written ("Intake 1
// (command line): Cs-137, ingestion, 1 kbq = 1000 Bq").
std::string WithoutEcho(const std::string& text) {
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    // Every kept line gets a newline, even a last one that had none, so both sides of a comparison
    // have to go through this function.
    if (!line.starts_with("Intake ")) kept += line + '\n';
  }
  return kept;
}

// Each nuclide's input through one command: what it is given and what is compared.
struct Use {
  // Names the command in failure messages.
  const char* what;
  std::function<Result(const std::string& nuclide)> run;
  bool echoes = false;  // the first line shows the input as written
};

// Each entry puts the nuclide where its command takes it and fixes the other arguments, so two
// runs of one entry differ in the spelling alone. Two of them join it to an activity, as in "Cs
// 137=1kBq", where the name has to be separated from what follows the equals sign first.
std::vector<Use> NuclideUses() {
  return {
      {"radikon-report",
       [](const std::string& n) {
         return Report({n, "decay", "--lf"});
       }},
      {"radikon-dose",
       [](const std::string& n) {
         return Dose({n, "ingestion", "1kBq", "--age", "adult"});
       }},
      {"radikon-decay",
       [](const std::string& n) {
         return Decay({n + "=1kBq", "--time", "1d"});
       }},
      {"radikon-plot spectrum",
       [](const std::string& n) {
         return Plot({"--format", "csv", "spectrum", n});
       }},
      {"radikon-plot dose",
       [](const std::string& n) {
         return Plot({"--format", "csv", "dose", n, "--type", "F"});
       }},
      {"radikon-plot decay",
       [](const std::string& n) {
         return Plot({"--format", "csv", "decay", n + "=1kBq", "--to", "1d", "--from", "1h"});
       }},
  };
}

// The usual name is run first and serves as the reference for all other spellings. Output and
// errors are compared whole, including the "Intake" line of radikon-dose, so a command that
// repeated the nuclide as typed instead of its usual name would fail here.
TEST(UserInputTest, EverySpellingOfANuclideIsTheSameNuclideInEveryCommand) {
  const struct {
    const char* name;
    std::vector<const char*> spellings;
  } nuclides[] = {
      {"Cs-137", {"cs137", "Cs137", "137Cs", "CS-137", "cs-137", "Cs 137", "137-Cs"}},
      {"Tc-99m", {"tc99m", "99mTc", "TC-99M", "99m-Tc", "Tc99m"}},
  };
  for (const Use& use : NuclideUses()) {
    for (const auto& nuclide : nuclides) {
      const Result expected = use.run(nuclide.name);
      // An assertion, because comparing spellings with a failed reference would prove nothing.
      ASSERT_EQ(expected.status, 0) << use.what << " " << nuclide.name << "\n" << expected.err;
      for (const char* spelling : nuclide.spellings) {
        const Result r = use.run(spelling);
        EXPECT_EQ(r.status, 0) << use.what << " " << spelling << "\n" << r.err;
        EXPECT_EQ(r.out, expected.out) << use.what << " " << spelling;
        EXPECT_EQ(r.err, expected.err) << use.what << " " << spelling;
      }
    }
  }
}

TEST(UserInputTest, AnUnknownNuclideSuggestsTheNearestInEveryCommand) {
  for (const Use& use : NuclideUses()) {
    // One digit too many, so that Cs-137 is a near miss.
    const Result r = use.run("Cs-1377");
    // An unknown nuclide exits with 1, unlike the malformed activities and times further down,
    // which exit with 2.
    EXPECT_EQ(r.status, 1) << use.what << "\n" << r.err;
    EXPECT_EQ(r.out, "") << use.what;
    EXPECT_NE(r.err.find("'Cs-1377'"), std::string::npos) << use.what << "\n" << r.err;
    // The searched text stops right after the name, so further suggestions may follow it.
    EXPECT_NE(r.err.find("(did you mean Cs-137"), std::string::npos) << use.what << "\n" << r.err;
  }
}

TEST(UserInputTest, ActivitiesReadAlikeInEveryCommand) {
  // radikon-dose takes the activity as an argument of its own, the other two behind "Cs-137=", so
  // both ways of passing it are covered.
  const std::vector<std::function<Result(const std::string&)>> uses = {
      [](const std::string& a) {
        return Dose({"Cs-137", "ingestion", a, "--age", "adult"});
      },
      [](const std::string& a) {
        return Decay({"Cs-137=" + a, "--time", "1d"});
      },
      [](const std::string& a) {
        return Plot({"--format", "csv", "decay", "Cs-137=" + a, "--to", "1d", "--from", "1h"});
      },
  };
  for (std::size_t u = 0; u < uses.size(); ++u) {
    const Result expected = uses[u]("1kBq");
    ASSERT_EQ(expected.status, 0) << expected.err;
    // All of these are 1000 Bq, for example 0.001 MBq = 0.001 * 10^6 Bq and 1E-6 GBQ = 10^-6 *
    // 10^9 Bq. Letter case is free here because each unit has only one reading.
    for (const char* same : {"1 kbq", "1KBQ", "1000 bq", "1e3 BQ", "0.001 MBq", "1E-6 GBQ"}) {
      const Result r = uses[u](same);
      EXPECT_EQ(r.status, 0) << u << " " << same << "\n" << r.err;
      // radikon-dose echoes the activity as written.
      EXPECT_EQ(WithoutEcho(r.out), WithoutEcho(expected.out)) << u << " " << same;
    }
    // Case matters where it separates mega from milli: 'mbq' could mean two activities a factor of
    // 10^9 apart, so it is refused rather than guessed. MCi is clear but still not taken. 1e-400
    // is smaller than any double above zero, and would otherwise become an activity of 0.
    const struct {
      const char* activity;
      const char* said;
    } refused[] = {
        {"1 mbq", "the unit 'mbq' could be MBq (megabecquerel) or mBq (millibecquerel)"},
        {"1 MCI", "the unit 'MCI' could be MCi (megacurie) or mCi (millicurie)"},
        {"1 MCi", "the unit MCi (megacurie) is not taken; for millicurie write mCi"},
        {"1e-400 Bq", "underflows to 0"},
    };
    for (const auto& c : refused) {
      const Result r = uses[u](c.activity);
      // Refused as bad usage, with nothing on standard output that could be taken for a result.
      EXPECT_EQ(r.status, 2) << u << " " << c.activity << "\n" << r.err;
      EXPECT_EQ(r.out, "") << u << " " << c.activity;
      EXPECT_NE(r.err.find(c.said), std::string::npos) << u << " " << c.activity << "\n" << r.err;
    }
  }
}

TEST(UserInputTest, TimesReadAlikeInEveryCommand) {
  const Result seconds = Decay({"Mo-99=1GBq", "--time", "600s,1d"});
  ASSERT_EQ(seconds.status, 0) << seconds.err;
  // Each list means 600 s and 86400 s: 10 min = 600 s, and 24 h = 1440 min = 1 d.
  for (const char* same : {"10min,1d", "10 min,24h", "10m,1440min"}) {
    const Result r = Decay({"Mo-99=1GBq", "--time", same, "--format", "csv"});
    const Result reference = Decay({"Mo-99=1GBq", "--time", "600s,1d", "--format", "csv"});
    EXPECT_EQ(r.status, 0) << same << "\n" << r.err;
    // The csv's time column echoes the time as written; the seconds and values are the same.
    auto got = testing::ParseCsvRows(r.out);
    auto want = testing::ParseCsvRows(reference.out);
    // Equal sizes are asserted before the loop, since it indexes both lists with the same row
    // number.
    ASSERT_EQ(got.size(), want.size()) << same;
    // Two empty tables would compare equal without a single value having been checked.
    ASSERT_FALSE(want.empty());
    for (std::size_t row = 0; row < want.size(); ++row) {
      // erase returns how many columns it removed; requiring 1 makes a missing or renamed time
      // column fail here instead of going unnoticed.
      ASSERT_EQ(got[row].erase("time"), 1u) << same;
      want[row].erase("time");
      EXPECT_EQ(got[row], want[row]) << same << " row " << row;
    }
  }
  // The plot's --to takes a time in minutes as well.
  EXPECT_EQ(Plot({"--format", "csv", "decay", "Mo-99=1GBq", "--to", "10min"}).status, 0);
  // The same bad time goes to --time of one command and --to of the other, and both must answer
  // with the same words. "5 M" is refused although "10m" above is read as minutes, so the case of
  // a time unit counts.
  const struct {
    std::vector<std::string> decay_args;
    std::vector<std::string> plot_args;
    const char* said;
  } refused[] = {
      {{"--time", "1e-400s"},
       {"--to", "1e-400s"},
       "the time '1e-400s' is too short to compute with: its number underflows to 0"},
      {{"--time", "5 M"}, {"--to", "5 M"}, "has an unknown unit (one of us, ms, s, min or m"},
  };
  for (const auto& c : refused) {
    std::vector<std::string> decay = {"Mo-99=1GBq"};
    decay.insert(decay.end(), c.decay_args.begin(), c.decay_args.end());
    std::vector<std::string> plot = {"--format", "csv", "decay", "Mo-99=1GBq"};
    plot.insert(plot.end(), c.plot_args.begin(), c.plot_args.end());
    // Both commands run before the loop body starts; the list holds their finished results.
    for (const Result& r : {Decay(decay), Plot(plot)}) {
      EXPECT_EQ(r.status, 2) << c.said << "\n" << r.err;
      EXPECT_EQ(r.out, "") << c.said;
      EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
  }
  // A comma-separated list of times is radikon-decay's; one time is --to's.
  const Result list = Decay({"Mo-99=1GBq", "--time", "1d,"});
  EXPECT_NE(list.err.find("the list '1d,' has an empty item after its last comma"),
            std::string::npos)
      << list.err;
}

// GoogleTest builds a new fixture object for each test, so every test writes into a TempDir of its
// own.
class SpreadsheetFileTest : public ::testing::Test {
 protected:
  // Returns the path of the finished file. A second call with the same name replaces the first
  // file's contents, which the loops below rely on.
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_.Path() / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a command opens it. Binary mode keeps CR LF and the byte-order mark exactly as the
    // test wrote them.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  testing::TempDir dir_;
};

TEST_F(SpreadsheetFileTest, BothSeparatorsAndDecimalMarksReadAlikeInEveryFile) {
  // The reference files use commas between fields and decimal points; each dialect below must give
  // the same results.
  const Result inventory =
      Decay({"--inventory", Write("i.csv", "nuclide,activity\nCs-137,1.5 kBq\n").string(), "--time",
             "1d"});
  const Result intakes =
      Dose({"--intakes",
            Write("d.csv", "nuclide,route,activity,amad\nCs-137,inhalation,1.5 kBq,2.5\n").string(),
            "--age", "adult"});
  ASSERT_EQ(inventory.status, 0) << inventory.err;
  ASSERT_EQ(intakes.status, 0) << intakes.err;
  // In the first dialect "\xBF" ends only because the n of "nuclide" is not a hexadecimal digit. A
  // header starting with a letter from a to f would be drawn into the escape, so the literal would
  // have to be split there.
  const struct {
    const char* dialect;
    const char* inventory;
    const char* intakes;
  } files[] = {
      {"semicolons, decimal commas, a byte-order mark and CR LF",
       "\xEF\xBB\xBFnuclide;activity\r\nCs-137;1,5 kBq\r\n",
       "\xEF\xBB\xBFnuclide;route;activity;amad\r\nCs-137;inhalation;1,5 kBq;2,5\r\n"},
      {"semicolons and decimal points", "nuclide;activity\nCs-137;1.5 kBq\n",
       "nuclide;route;activity;amad\nCs-137;inhalation;1.5 kBq;2.5\n"},
      {"commas, a decimal comma in quotes", "nuclide,activity\r\nCs-137,\"1,5 kBq\"\r\n",
       "nuclide,route,activity,amad\r\nCs-137,inhalation,\"1,5 kBq\",\"2,5\"\r\n"},
  };
  for (const auto& f : files) {
    // The file has the same name as the reference file, so output that mentions its path still
    // compares equal.
    const Result decay =
        Decay({"--inventory", Write("i.csv", f.inventory).string(), "--time", "1d"});
    EXPECT_EQ(decay.status, 0) << f.dialect << "\n" << decay.err;
    EXPECT_EQ(decay.out, inventory.out) << f.dialect;
    const Result dose = Dose({"--intakes", Write("d.csv", f.intakes).string(), "--age", "adult"});
    EXPECT_EQ(dose.status, 0) << f.dialect << "\n" << dose.err;
    // The echo shows the activity as written, "1,5 kBq" against "1.5 kBq", so it is left out of
    // the comparison.
    EXPECT_EQ(WithoutEcho(dose.out), WithoutEcho(intakes.out)) << f.dialect;
  }
}

TEST_F(SpreadsheetFileTest, ARowWithMoreOrFewerFieldsThanTheHeaderIsRefusedInEveryFile) {
  // "Cs-137,1,5 kBq" is the decimal comma without quotes: it splits into Cs-137, 1 and 5 kBq,
  // which makes 3 fields.
  const struct {
    const char* row;
    const char* said;
  } rows[] = {
      // Two nuclides on one row: the second would otherwise go unread.
      {"Cs-137,1kBq,Sr-90,2kBq", "line 3: 4 fields where the header has 2"},
      {"Cs-137", "line 3: 1 field where the header has 2"},
      {"Cs-137,1,5 kBq", "line 3: 3 fields where the header has 2 (a value that holds a comma"},
  };
  for (const auto& r : rows) {
    const std::string inventory = std::string("nuclide,activity\nSr-90,1 kBq\n") + r.row + "\n";
    const fs::path file = Write("i.csv", inventory);
    const Result decay = Decay({"--inventory", file.string(), "--time", "1d"});
    EXPECT_EQ(decay.status, 2) << r.row;
    EXPECT_EQ(decay.out, "") << r.row;
    // The message gives the file's path before the line number.
    EXPECT_NE(decay.err.find(file.string() + " " + r.said), std::string::npos) << r.row << "\n"
                                                                               << decay.err;
    // The intakes file has a route between the nuclide and the activity.
    std::string row = r.row;
    // "Cs-137,1,5 kBq" becomes "Cs-137,ingestion,1,5 kBq", 4 fields against a header of 3.
    // "Cs-137" has no comma, so the route goes at its end, which makes 2 fields.
    row.insert(row.find(',') == std::string::npos ? row.size() : row.find(','), ",ingestion");
    const fs::path intakes =
        Write("d.csv", "nuclide,route,activity\nSr-90,ingestion,1 kBq\n" + row + "\n");
    const Result dose = Dose({"--intakes", intakes.string(), "--age", "adult"});
    EXPECT_EQ(dose.status, 2) << row;
    EXPECT_EQ(dose.out, "") << row;
    EXPECT_NE(dose.err.find("line 3: "), std::string::npos) << row << "\n" << dose.err;
    // Every row is one field longer here than in the inventory, so only the wording around the
    // counts is looked for.
    EXPECT_NE(dose.err.find("where the header has 3"), std::string::npos) << row << "\n"
                                                                          << dose.err;
  }
}

TEST(UserInputTest, AnElementByItsSymbolOrNameListsItsNuclides) {
  const Result by_symbol = Report({"--list", "Cs"});
  ASSERT_EQ(by_symbol.status, 0) << by_symbol.err;
  // The blank after the name keeps a longer name that merely starts with Cs-137 from matching.
  EXPECT_NE(by_symbol.out.find("Cs-137 "), std::string::npos);
  // Case, both spellings of the name and even one nuclide of the element lead to the same list as
  // the symbol.
  for (const char* same : {"cs", "CS", "cesium", "Caesium", "CESIUM", "Cs-137", "137cs"}) {
    const Result r = Report({"--list", same});
    EXPECT_EQ(r.status, 0) << same << "\n" << r.err;
    EXPECT_EQ(r.out, by_symbol.out) << same;
  }
  // British or American, the name must give the same list as the symbol.
  EXPECT_EQ(Report({"--list", "aluminium"}).out, Report({"--list", "Al"}).out);
  EXPECT_EQ(Report({"--list", "sulfur"}).out, Report({"--list", "S"}).out);
  const Result unknown = Report({"--list", "cesum"});
  // Exits with 2, where an unknown nuclide given to a calculation exits with 1.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("'cesum' is not an element's symbol or name (did you mean Cesium "
                             "(Cs)"),
            std::string::npos)
      << unknown.err;
}

TEST(UserInputTest, AMissingDataRootIsSaidAlikeByEveryCommand) {
  testing::TempDir dir;
  // The directory above it exists and is this test's own, and nothing creates "nowhere" in it, so
  // the path is sure to be missing.
  const std::string missing = (dir.Path() / "nowhere").string();
  std::ostringstream out;
  std::ostringstream err;
  std::istringstream in;
  // The commands are called directly because RunCommand would put the sample's root in front. The
  // lambdas hold references to the locals above, which therefore have to be declared before this
  // list. Filguard also reads input; `in` is empty, so a read would meet its end at once.
  const std::vector<std::pair<std::string, std::function<int()>>> commands = {
      {"radikon-report",
       [&] {
         return RunBatchCommand({"radikon-report", "--root", missing, "Cs-137", "decay"}, out, err);
       }},
      {"radikon-dose",
       [&] {
         return RunDoseCommand({"radikon-dose", "--root", missing, "Cs-137", "ingestion", "1Bq"},
                               out, err);
       }},
      {"radikon-decay",
       [&] {
         return RunDecayCommand({"radikon-decay", "--root", missing, "Cs-137=1Bq", "--time", "1d"},
                                out, err);
       }},
      {"radikon-plot",
       [&] {
         return RunPlotCommand(
             {"radikon-plot", "--root", missing, "--format", "csv", "spectrum", "Co-60"}, out, err);
       }},
      {"radikon-deposition",
       [&] {
         return RunDepositionCommand({"radikon-deposition", "--root", missing, "dep"}, out, err);
       }},
      {"Filguard",
       [&] {
         return RunFilguard({"Filguard", "--root", missing}, in, out, err, false);
       }},
  };
  for (const auto& [program, run] : commands) {
    // All programs write to the same two streams, so what the previous one wrote has to be emptied
    // first.
    out.str("");
    err.str("");
    // A data root that is not there is a problem of the data in every program, not of usage.
    EXPECT_EQ(run(), kExitDataProblem) << program;
    EXPECT_EQ(out.str(), "") << program;
    // Matched from the first character, so nothing may come before the program's own name and the
    // missing path.
    EXPECT_TRUE(err.str().starts_with(program + ": " + missing + " does not exist\n"))
        << program << "\n"
        << err.str();
  }
}

TEST(UserInputTest, AnUnknownPlotIsSaidWithTheChoices) {
  // Two letters swapped, near enough to "spectrum" for a suggestion.
  const Result r = Plot({"specturm", "Co-60"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // Fixes the message up to the word Usage; the usage text after it can change without touching
  // this test.
  EXPECT_TRUE(
      r.err.starts_with("radikon-plot: command line: unknown plot 'specturm' (the plots "
                        "are deposition, dose, decay and spectrum; did you mean "
                        "spectrum?)\nUsage:"))
      << r.err;
}

}  // namespace
}  // namespace radikon
