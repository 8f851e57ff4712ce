// The size limits tried through every command that takes a size, in-process on the sample: the
// same values are refused (bad usage, the limits named, nothing on standard output) or used
// alike by radikon-report, radikon-dose, radikon-plot dose and radikon-plot deposition.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "batch_command.h"
#include "dose_command.h"
#include "model/size_limits.h"
#include "plot_command.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

struct Result {
  int status;
  std::string out;
  std::string err;
};

using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

Result RunTool(const Command& command, const char* program, std::vector<std::string> args) {
  args.insert(args.begin(), {program, "--root", kSample.string()});
  std::ostringstream out, err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

// A command that takes a size: how to give it the value.
struct SizeTaker {
  const char* name;
  Command command;
  const char* program;
  std::function<std::vector<std::string>(const std::string&)> args;
};

const Command kReport = [](const auto& a, auto& o, auto& e) { return RunBatchCommand(a, o, e); };
const Command kDose = [](const auto& a, auto& o, auto& e) { return RunDoseCommand(a, o, e); };
const Command kPlot = [](const auto& a, auto& o, auto& e) { return RunPlotCommand(a, o, e); };

std::vector<SizeTaker> DiameterTakers() {
  return {
      {"radikon-report --amad", kReport, "radikon-report",
       [](const std::string& v) {
         return std::vector<std::string>{"--format",        "csv",    "Cs-137",
                                         "inhalation-icrp", "--amad", v};
       }},
      {"radikon-report --amad with --sg", kReport, "radikon-report",
       [](const std::string& v) {
         return std::vector<std::string>{"--format", "csv", "Cs-137", "inhalation-lognormal",
                                         "--amad",   v,     "--sg",   "1.5"};
       }},
      {"radikon-report --ad", kReport, "radikon-report",
       [](const std::string& v) {
         return std::vector<std::string>{"--format", "csv", "Cs-137", "inhalation-30day-mono",
                                         "--ad",     v};
       }},
      {"radikon-dose --amad", kDose, "radikon-dose",
       [](const std::string& v) {
         return std::vector<std::string>{"--format", "csv",    "Cs-137", "inhalation",
                                         "1Bq",      "--amad", v};
       }},
      {"radikon-dose --ad", kDose, "radikon-dose",
       [](const std::string& v) {
         return std::vector<std::string>{"--format", "csv",  "Cs-137", "inhalation",
                                         "1Bq",      "--ad", v};
       }},
  };
}

TEST(SizeLimitsCommandTest, DiametersOutsideTheLimitsAreRefusedByEveryCommand) {
  const struct {
    const char* value;
    bool usable;
  } cases[] = {
      {"1E-5", false},  {"1.9E-5", false}, {"2E-5", true}, {"0.5", true}, {"300", true},
      {"300.5", false}, {"1E4", false},    {"1E6", false}, {"0", false},  {"-1", false},
  };
  for (const SizeTaker& taker : DiameterTakers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << taker.name << " " << c.value);
      const Result r = RunTool(taker.command, taker.program, taker.args(c.value));
      const bool limits_named = r.err.find("from 2E-5 to 300 um") != std::string::npos;
      if (c.usable) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_FALSE(r.out.empty());
        EXPECT_FALSE(limits_named) << r.err;
      } else {
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_TRUE(limits_named) << r.err;
      }
    }
  }
}

TEST(SizeLimitsCommandTest, SgOutsideTheLimitsIsRefusedByEveryCommandPlotsIncluded) {
  const std::vector<SizeTaker> takers = {
      {"radikon-report --sg", kReport, "radikon-report",
       [](const std::string& v) {
         return std::vector<std::string>{"--format", "csv", "Cs-137", "inhalation-lognormal",
                                         "--amad",   "5",   "--sg",   v};
       }},
      {"radikon-plot dose --sg", kPlot, "radikon-plot",
       [](const std::string& v) {
         return std::vector<std::string>{"--format", "csv", "dose", "Cs-137", "--sg", v};
       }},
      {"radikon-plot deposition --sg", kPlot, "radikon-plot",
       [](const std::string& v) {
         return std::vector<std::string>{"--format", "csv", "deposition", "--sg", v};
       }},
  };
  for (const SizeTaker& taker : takers) {
    for (const char* value : {"1", "0.5", "-2", "10.01", "100", "1E300"}) {
      SCOPED_TRACE(::testing::Message() << taker.name << " " << value);
      const Result r = RunTool(taker.command, taker.program, taker.args(value));
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_TRUE(r.out.empty());
      EXPECT_NE(r.err.find("--sg must be a number greater than 1 and at most 10"),
                std::string::npos)
          << r.err;
    }
    SCOPED_TRACE(taker.name);
    const Result usual = RunTool(taker.command, taker.program, taker.args("2.5"));
    EXPECT_EQ(usual.status, 0) << usual.err;
    EXPECT_FALSE(usual.out.empty());
  }
}

// S_g 10 is inside the limits: the deposition plot (the model itself, no 500-point rule) draws
// it; where the 500-point rule runs, its own check decides, and says so in its own words.
TEST(SizeLimitsCommandTest, TheWidestSgMeetsThe500PointRuleWhereThatRuleRuns) {
  const Result plotted =
      RunTool(kPlot, "radikon-plot", {"--format", "csv", "deposition", "--sg", "10"});
  EXPECT_EQ(plotted.status, 0) << plotted.err;
  EXPECT_FALSE(plotted.out.empty());
  const Result report = RunTool(kReport, "radikon-report",
                                {"Cs-137", "inhalation-lognormal", "--amad", "5", "--sg", "10"});
  EXPECT_EQ(report.status, 2);
  EXPECT_TRUE(report.out.empty());
  EXPECT_NE(report.err.find("too wide to integrate"), std::string::npos) << report.err;
  EXPECT_EQ(report.err.find("at most 10"), std::string::npos) << report.err;
}

// The case that users meet first: an AMAD of 50 um, inside the limits and above ICRP66.TXT, in every
// command that shows doses of it, with the same words.
TEST(SizeLimitsCommandTest, AnAmadAboveTheTableIsSaidAlikeEverywhere) {
  const std::string note =
      "AMAD 50 um is above ICRP66.TXT (0.001 to 20 um): values of its 20 um column";
  const Result report =
      RunTool(kReport, "radikon-report", {"--lf", "Cs-137", "inhalation-icrp", "--amad", "50"});
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.err.find("radikon-report: Warning: " + note + "\n"), std::string::npos);
  EXPECT_NE(report.out.find("= 50.0000 um\n       " + note + "\n\n"), std::string::npos);
  const Result dose = RunTool(kDose, "radikon-dose",
                              {"--format", "csv", "Cs-137", "inhalation", "1Bq", "--amad", "50"});
  ASSERT_EQ(dose.status, 0) << dose.err;
  EXPECT_NE(dose.err.find(note), std::string::npos) << dose.err;
  // Each intake row's note ends with the line; the totals are no size's.
  std::istringstream rows(dose.out);
  std::string row;
  std::getline(rows, row);
  int intake_rows = 0;
  while (std::getline(rows, row)) {
    if (!row.starts_with("intake,")) continue;
    ++intake_rows;
    // After the illustrative mark of the sample, in the one quoted field.
    EXPECT_TRUE(row.ends_with("; " + note + "\"")) << row;
  }
  EXPECT_GT(intake_rows, 0);
  // Inside the table nothing of the kind is said.
  const Result inside = RunTool(kDose, "radikon-dose",
                                {"--format", "csv", "Cs-137", "inhalation", "1Bq", "--amad", "20"});
  ASSERT_EQ(inside.status, 0) << inside.err;
  EXPECT_EQ(inside.out.find("ICRP66.TXT"), std::string::npos);
  EXPECT_EQ(inside.err.find("ICRP66.TXT"), std::string::npos);
}

}  // namespace
}  // namespace radikon
