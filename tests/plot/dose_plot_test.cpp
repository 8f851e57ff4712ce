// The dose plot's values against the inhalation reports' own value rows (radikon-report
// --format csv) for the same nuclide, aerosol, type and age.

#include "plot/dose_plot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "batch_command.h"
#include "data/data_root.h"
#include "support/csv_rows.h"

namespace radikon::plot {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

// Seventeen significant digits bring back the same double when read, so the report is asked for
// exactly the size the plot used.
std::string Exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The value the report's rows give for one table (type letter), age group and quantity.
std::optional<double> ReportValue(const std::vector<std::string>& report_args,
                                  std::string_view table, std::string_view age,
                                  std::string_view quantity, std::string_view let = "",
                                  std::string_view form = "") {
  // Runs the real report command in this process. The fixed options come first and the case's own
  // follow: nuclide, data set, size and any extras.
  std::vector<std::string> args = {"radikon-report", "--root", kSample.string(), "--format", "csv"};
  args.insert(args.end(), report_args.begin(), report_args.end());
  std::ostringstream out, err;
  EXPECT_EQ(RunBatchCommand(args, out, err), 0) << err.str();
  // Stays empty when no row matches, which the caller has to check.
  std::optional<double> found;
  for (const auto& row : testing::ParseCsvRows(out.str())) {
    // An empty let must match an empty column, while an empty form accepts any form. A nuclide
    // with several forms therefore needs its form named, or two rows would match.
    if (row.at("table") == table && row.at("age_group") == age && row.at("quantity") == quantity &&
        row.at("let") == let && (form.empty() || row.at("form") == form)) {
      EXPECT_FALSE(found) << "two rows for " << table << ' ' << age << ' ' << quantity;
      found = std::strtod(row.at("value").c_str(), nullptr);
    }
  }
  return found;
}

const Curve* FindCurve(const Plot& plot, std::string_view name) {
  for (const Curve& curve : plot.panels.at(0).curves) {
    if (curve.name == name) return &curve;
  }
  return nullptr;
}

// Looks for the exact x and does not interpolate. A missing point fails the test and yields 0, so
// the remaining comparisons still run.
double ValueAt(const Curve& curve, double x) {
  for (std::size_t i = 0; i < curve.x.size(); ++i) {
    if (curve.x[i] == x) return curve.y[i];
  }
  ADD_FAILURE() << curve.name << " has no point at " << x;
  return 0;
}

// Describes one question twice: as a request to the plot and as arguments and row filters for the
// report. A change to one side needs the same change on the other, or the values will differ.
struct DoseCase {
  const char* name;
  DosePlotRequest request;
  std::vector<char> types;
  // The report's data set and its size options before the size ("--amad"), after it.
  std::string data_set;
  std::string size_option;
  std::vector<std::string> more;
  std::string quantity;
  std::string let;
  std::string form;
};

class DosePlotTest : public ::testing::TestWithParam<DoseCase> {
 protected:
  // The index is opened from root_ and the data is built on it, so root_ must be declared before
  // both.
  DosePlotTest() : root_(kSample), data_(root_) {
    std::string err;
    index_ = OpenNuclideIndex(root_, &err);
    EXPECT_TRUE(index_) << err;
  }
  DataRoot root_;
  LoadedData data_;
  std::unique_ptr<NuclideIndex> index_;
};

TEST_P(DosePlotTest, TheCurvesEqualTheReportsValuesAtTheMarkedSizesAndBetween) {
  const DoseCase& c = GetParam();
  auto made = DosePlot(data_, *index_, c.request);
  ASSERT_TRUE(std::holds_alternative<PlotResult>(made)) << std::get<Problem>(made).what;
  const Plot& plot = std::get<PlotResult>(made).plot;
  EXPECT_EQ(plot.kind, "dose");
  // The sample's coefficients are illustrative, and the plot says so.
  EXPECT_EQ(plot.origin.label, DataLabel::kIllustrative);
  // Two curves for each absorption type: the line and its markers at 1 and 5 um.
  ASSERT_EQ(plot.panels[0].curves.size(), 2 * c.types.size());
  // The name the report prints in its age_group column, taken from the request so that both sides
  // use the same age.
  const std::string age(ShownName(c.request.age));
  for (const char type : c.types) {
    const std::string line = std::string("Type ") + type;
    const Curve* curve = FindCurve(plot, line);
    const Curve* marks = FindCurve(plot, line + " at 1 and 5 um");
    ASSERT_TRUE(curve && marks) << line;
    ASSERT_EQ(marks->x, (std::vector<double>{1.0, 5.0}));
    // A size between the marked ones, as the line has it.
    const double between = curve->x[curve->x.size() / 3];
    for (const double size : {1.0, 5.0, between}) {
      // For Cs-137 by AMAD at 5 um this gives "Cs-137", "inhalation-icrp", "--amad", "5".
      std::vector<std::string> args = {c.request.nuclide, c.data_set, c.size_option, Exact(size)};
      args.insert(args.end(), c.more.begin(), c.more.end());
      const auto expected = ReportValue(args, std::string(1, type), age, c.quantity, c.let, c.form);
      ASSERT_TRUE(expected) << line << " at " << size;
      // Compared without a tolerance: the plot has to give the very double that is read from the
      // report's text.
      EXPECT_EQ(ValueAt(*curve, size), *expected) << line << " at " << size;
      // The markers have no point at the size in between, and ValueAt would report that as a
      // failure.
      if (size != between) {
        EXPECT_EQ(ValueAt(*marks, size), *expected);
      }
    }
  }
}

DosePlotRequest Request(std::string nuclide) {
  DosePlotRequest request;
  request.nuclide = std::move(nuclide);
  return request;
}

std::vector<DoseCase> Cases() {
  std::vector<DoseCase> cases;
  cases.push_back({"IcrpAdultEveryType",
                   Request("Cs-137"),
                   {'F', 'M', 'S'},
                   "inhalation-icrp",
                   "--amad",
                   {},
                   "EFFECTIVE",
                   "",
                   ""});
  DoseCase young{"IcrpOneYearOldTypeM",
                 Request("cs-137"),
                 {'M'},
                 "inhalation-icrp",
                 "--amad",
                 {},
                 "EFFECTIVE",
                 "",
                 ""};
  // Naming a type limits the plot to it, so this case expects two curves where the one before
  // expects six.
  young.request.type = AbsorptionType::kM;
  young.request.age = AgeGroup::k1Year;
  cases.push_back(young);
  DoseCase mono{"MonoDispersed",
                Request("Cs-137"),
                {'F', 'M', 'S'},
                "inhalation-mono",
                "--ad",
                {},
                "EFFECTIVE",
                "",
                ""};
  mono.request.mono = true;
  cases.push_back(mono);
  DoseCase lognormal{"LogNormal", Request("Cs-137"), {'S'},       "inhalation-lognormal",
                     "--amad",    {"--sg", "2.5"},   "EFFECTIVE", "",
                     ""};
  // The spread is given on both sides, here and as "--sg 2.5" in the report's arguments.
  lognormal.request.sg = 2.5;
  lognormal.request.type = AbsorptionType::kS;
  cases.push_back(lognormal);
  DoseCase marrow{"ThirtyDayRedMarrowOfTheSecondForm",
                  Request("Pu-239"),
                  {'S'},
                  "inhalation-30day-icrp",
                  "--amad",
                  {},
                  "R_MARROW",
                  "L",
                  "Insoluble oxides"};
  marrow.request.thirty_day = true;
  marrow.request.type = AbsorptionType::kS;
  // Part of a form's name in any case is enough: "OXIDES" has to select "Insoluble oxides". No
  // organ is set, so the expected R_MARROW is what a thirty-day plot shows by default.
  marrow.request.form = "OXIDES";
  cases.push_back(marrow);
  DoseCase liver{"ThirtyDayLiverHighLet",
                 Request("Pu-239"),
                 {'F', 'M', 'S'},
                 "inhalation-30day-icrp",
                 "--amad",
                 {},
                 "LIVER",
                 "H",
                 "Nitrates and other soluble compounds"};
  liver.request.thirty_day = true;
  // The request names no form, yet the report's rows are filtered by the nitrates: with several
  // forms the plot takes the first. The organ is in small letters here and matches LIVER.
  liver.request.organ = "liver";
  liver.request.high_let = true;
  liver.request.age = AgeGroup::k10Years;
  cases.push_back(liver);
  return cases;
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, DosePlotTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Written with TEST_F on a parameterised fixture, so it runs once and must not call GetParam.
TEST_F(DosePlotTest, RequestsTheDataCannotServeAreRefused) {
  struct Refused {
    DosePlotRequest request;
    ProblemKind kind;
    std::string says;
  };
  // The kind tells whose problem it is: kData when the data has no such nuclide or no inhalation
  // values for it, kUsage when the nuclide is there but the chosen form, organ or LET does not
  // exist for it.
  std::vector<Refused> cases;
  cases.push_back({Request("Xx-999"), ProblemKind::kData, "no nuclide 'Xx-999'"});
  cases.push_back({Request("Kr-85"), ProblemKind::kData, "Kr-85 has no inhalation data"});
  DosePlotRequest form = Request("Pu-239");
  form.form = "glass";
  cases.push_back({form, ProblemKind::kUsage, "no chemical form of Pu-239 matches 'glass'"});
  DosePlotRequest organ = Request("Cs-137");
  organ.thirty_day = true;
  organ.organ = "Brain";
  cases.push_back({organ, ProblemKind::kUsage, "no organ 'Brain'"});
  DosePlotRequest high = Request("Cs-137");
  high.thirty_day = true;
  high.high_let = true;
  cases.push_back({high, ProblemKind::kUsage, "Cs-137 has no high-LET"});
  for (const Refused& refused : cases) {
    const auto made = DosePlot(data_, *index_, refused.request);
    ASSERT_TRUE(std::holds_alternative<Problem>(made)) << refused.says;
    const Problem& problem = std::get<Problem>(made);
    EXPECT_EQ(problem.kind, refused.kind) << problem.what;
    // Looks for a fragment, so the rest of the message may be reworded.
    EXPECT_NE(problem.what.find(refused.says), std::string::npos) << problem.what;
  }
}

TEST_F(DosePlotTest, TheFirstOfTwoFormsIsPlottedWithANoteNamingTheOther) {
  // Leaving the form open is not an error: the plot takes the nitrates, names them in its title
  // and mentions the oxides in its single note.
  const auto made = DosePlot(data_, *index_, Request("Pu-239"));
  ASSERT_TRUE(std::holds_alternative<PlotResult>(made));
  const PlotResult& result = std::get<PlotResult>(made);
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_NE(result.notes[0].find("'Insoluble oxides'"), std::string::npos) << result.notes[0];
  EXPECT_NE(result.plot.title.find("Nitrates"), std::string::npos) << result.plot.title;
}

}  // namespace
}  // namespace radikon::plot
