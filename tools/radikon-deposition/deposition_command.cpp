/*
 * Turns a command line into one of three actions: writing the deposition table, writing the
 * default aerosol table, or printing the fractions of a single case. CLI11 binds the options to
 * local variables of RunDepositionCommand, and the steps after the parse read just those variables
 * and the subcommand objects. Usage errors end the run before anything is computed, and a table's
 * path is settled before its contents are. The figures and the file text come from
 * deposition_model; the code here picks the path, writes the text and maps each outcome to an exit
 * status.
 */
#include "deposition_command.h"

#include <CLI/CLI.hpp>
#include <array>
#include <fstream>
#include <optional>
#include <string_view>

#include "data/data_root.h"
#include "data/problem.h"
#include "deposition/model/single_case.h"
#include "deposition/model/table_files.h"
#include "model/nearest_names.h"
#include "platform/command_line.h"

namespace radikon {

namespace {

namespace dm = deposition_model;

// A raw string, so its line breaks and indents are part of the text. The grid limits, point counts
// and accuracies are prose that nothing ties to the model's constants: a change of the grid or of
// a parameter has to be carried over here by hand.
constexpr const char* kDescription =
    R"(Computes deposition fractions of inhaled activity with the ICRP 66 respiratory tract model.

Age groups: Newborn = 3-month infant, 1 y old, 5 y old, 10 y old, 15 y old = 15-year-old
male, Adult = adult male; each with the public daily time budget (activities weighted by
the volume inhaled), normal nose breather. Reference particle: density 3.00 g/cm3, shape
factor 1.5. Source regions: AI; BBE-GEL/SOL/SEQ = bronchiolar (bb) deposit split fast,
slow, sequestered; BBI-GEL/SOL/SEQ = bronchial (BB) deposit split likewise; ET1; ET2 (whole
ET2 deposit, its sequestered share included).

Worker: the ICRP 66 reference worker, adult male, 8 h working day of 2.5 h sitting and
5.5 h light exercise, normal nose breather. Only 'region --age Worker' gives it: RADIKON.DEP
and ICRP66.TXT hold exactly six age blocks, the public groups the program reads, so neither
file can carry a seventh.

RADIKON.DEP grid: 50 aerodynamic diameters from 2E-5 to 300 um, not evenly spaced.
41 lie in 0.001-20 um, the range of mono-dispersed lookups (log-log interpolation),
closest where the fractions bend (the rise of alveolar deposition below 0.01 um, the
extrathoracic minimum near 0.3 um, the slow-clearance kink at 3.536 um), so that every
fraction of 1 % or more is interpolated within 2 % of the model. Pairs of points bracket
the two places where the model's own fractions jump, because the slip correction's
small-particle adjustment ends at 0.002 um: at 0.002 um (points 0.002 and 0.002001) and at
0.0038409 um, whose thermodynamic diameter is 0.002 um (points 0.00384 and 0.003841). Five
points below 0.001 um and four
above 20 um cover the program's log-normal integration range (AMAD/(11 S_g) and below, up
to 5 AMAD S_g and above: 6E-7 to 300 um for AMADs of 0.001 to 20 um with S_g up to 3);
below the grid the program extends its interpolant's first piece, above it the last value
holds. Log-normal results are within 2 % of the model for S_g up to 2.5 and within 2.8 %
for S_g up to 3, where the program's own 500-point integration, not the grid, limits them.
Values below 1E-15 are written as 0.

Choices made where the model's parameters are not confirmed:
  - wind speed 1 m/s in the inhalability; above 100 um (end of the fitted formula) the
    inhalability is held at its 100 um value (only the grid's top end is affected);
  - children's and 15 y breathing and morphometry parameters as in our model notes
    (single source); 15 y old and Adult use the male subject;
  - adult public budget 8 h sleep, 6 h sitting, 9.75 h light, 0.25 h heavy exercise;
  - oral passage efficiencies use the total flow, not the oral share;
  - ETseq (0.0005 of ET2) is kept inside ET2;
  - default aerosols below about 0.3 um are log-normal in aerodynamic diameter with the
    AMAD as median and the GSD from the AMTD.)";

constexpr const char* kUsage =
    "Usage:\n"
    "  radikon-deposition [--root DIR] dep [OUT]\n"
    "  radikon-deposition [--root DIR] icrp66 [OUT]\n"
    "  radikon-deposition region --age AGE (--diameter UM | --amad UM)\n"
    "Run 'radikon-deposition --help' for more.\n";

// A size of the model's range: text that is no number, NaN and infinity are refused with
// sizes outside it.
CLI::Validator SizeInRange() {
  // CLI11 runs this on the option's raw text; an empty return accepts it, and anything else is the
  // error message. The limits are written out in both messages and in the type name, so a change
  // of kSmallestCaseSize or kLargestCaseSize needs all three changed too.
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        // Holds the opening quote and the text as typed; each return below closes the quote and
        // adds its reason.
        std::string problem = "'";
        problem += text;
        double value = 0;
        // Receives the number of characters std::stod read, which tells a whole number from one
        // with a tail.
        std::size_t used = 0;
        try {
          value = std::stod(text, &used);
        } catch (const std::out_of_range&) {
          // A number too large for a double, such as 1e999, ends here. This handler must stand
          // before the one for std::exception, its base class, or the text would be reported as no
          // number.
          return problem + "' is outside 1E-5 to 1000 um";
        } catch (const std::exception&) {
          used = 0;
        }
        // "5um" reads 1 of 3 characters and is refused; text without any number, the empty one
        // included, comes here with used at 0.
        if (used == 0 || used != text.size()) return problem + "' is not a number";
        // Written as a negated range because NaN fails both comparisons: the test "below or above"
        // would let it through.
        if (!(value >= dm::kSmallestCaseSize && value <= dm::kLargestCaseSize)) {
          return problem + "' is outside 1E-5 to 1000 um";
        }
        return {};
      },
      "1E-5..1000", "size in um");
}

// Where a table goes: OUT when given, else DATA/<name> of the data root.
std::optional<std::string> TablePath(const std::string& out, std::string_view name,
                                     const std::optional<std::string>& root, std::ostream& err) {
  // A given OUT is used as it stands and no data root is looked for, so the command then works
  // without one.
  if (!out.empty()) return out;
  const auto root_path = ChooseDataRoot("radikon-deposition", root, err);
  // ChooseDataRoot was handed err for its messages, so the caller adds none and just returns
  // kExitDataProblem.
  if (!root_path) return std::nullopt;
  const DataRoot data_root(*root_path);
  return data_root.PathFor("DATA", name).string();
}

// Writes the whole text in binary mode, which keeps its line ends as they are on every platform.
// An existing file is replaced.
bool WriteText(const std::string& path, const std::string& text, std::ostream& err) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  // Closing flushes what the stream still buffers. It has to come before the test, because a full
  // disk may show only at that point.
  file.close();
  // One test covers all three steps: a failed open, write or close leaves the stream in a failed
  // state.
  if (!file) {
    err << "radikon-deposition: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Builds the parser, checks the words, then runs the one subcommand named. The first element of
// args is the program's name, as main passes argv whole.
int RunDepositionCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
  CLI::App app{kDescription, "radikon-deposition"};
  // Exactly one subcommand is required, which lets the code after the two table branches take it
  // that region was meant.
  app.require_subcommand(1);
  // One help shows the subcommands' options too.
  app.set_help_flag();
  app.set_help_all_flag("-h,--help", "Print this help message and exit");
  app.footer(
      "Without OUT, dep and icrp66 write DATA/RADIKON.DEP and DATA/ICRP66.TXT of the data root "
      "(--root DIR; else the current directory when it holds DATA/, $RADIKON_ROOT, or the "
      "user's copy of the sample).\n\nExit status: 0 done, 1 no data root, 2 bad usage, 3 a file "
      "could not be written.");
  std::optional<std::string> root;
  app.add_option("--root", root, "Data root whose DATA/ receives the tables written without OUT")
      ->option_text("DIR");
  AddVersionFlag(app);

  std::string dep_path;
  auto* dep = app.add_subcommand("dep", "Write RADIKON.DEP (50 diameters x 9 regions x 6 ages)");
  dep->add_option("OUT", dep_path, "Output file (default: DATA/RADIKON.DEP of the data root)");

  std::string icrp_path;
  auto* icrp = app.add_subcommand(
      "icrp66", "Write ICRP66.TXT (ICRP 66 default aerosols, AMAD 0.001 to 20 um, 21 values)");
  icrp->add_option("OUT", icrp_path, "Output file (default: DATA/ICRP66.TXT of the data root)");

  std::string age_text;
  // Optional, so that a size that was not given can be told from any number.
  std::optional<double> diameter, amad;
  auto* region = app.add_subcommand("region", "Print the nine source-region fractions of one case");
  region
      ->add_option("--age", age_text,
                   "Age group: 1..6 or Newborn, \"1 y old\", ..., Adult; or Worker")
      ->required();
  auto* d_opt =
      region->add_option("--diameter", diameter, "Aerodynamic diameter (um)")->check(SizeInRange());
  auto* a_opt = region->add_option("--amad", amad, "AMAD (um) of the ICRP 66 default aerosol")
                    ->check(SizeInRange());
  // The parser refuses both sizes together; that neither was given is caught further down.
  d_opt->excludes(a_opt);

  // A subcommand that is missing or misspelt is named, with the choices, before CLI11's own words.
  constexpr std::array<std::string_view, 3> kSubcommands = {"dep", "icrp66", "region"};
  constexpr std::array<std::string_view, 1> kValueOptions = {"--root"};
  if (const std::string problem =
          SubcommandProblem(args, kSubcommands, kValueOptions, "subcommand", "subcommands");
      !problem.empty()) {
    err << "radikon-deposition: command line: " << problem << "\n" << kUsage;
    return kExitUsage;
  }
  // A status here means the run ends at the parse, and it becomes the exit status.
  if (const auto status = ParseCommandLine(app, args, kUsage, out, err)) return *status;

  // The table is computed once its place is known.
  if (*dep) {
    // An empty dep_path stands for an OUT that was not given.
    const auto path = TablePath(dep_path, kDepositionFile.name, root, err);
    if (!path) return kExitDataProblem;
    return WriteText(*path, dm::DepositionFileText(dm::DepositionGrid()), err) ? kExitOk
                                                                               : kExitNotWritten;
  }
  // A CLI11 subcommand converts to true when the command line named it.
  if (*icrp) {
    const auto path = TablePath(icrp_path, kIcrp66File, root, err);
    if (!path) return kExitDataProblem;
    return WriteText(*path, dm::Icrp66FileText(dm::Icrp66Amads()), err) ? kExitOk : kExitNotWritten;
  }
  // Only region gets this far, and the parser has made sure that --age is there, though not that
  // its name is known.
  const auto group = dm::AgeGroupByName(age_text);
  if (!group) {
    err << "radikon-deposition: unknown age group \"" << age_text << "\"\n" << kUsage;
    return kExitUsage;
  }
  // The excludes rule forbids two sizes but does not demand one, so a missing size is refused
  // here. The line that prints relies on this test when it dereferences amad.
  if (!diameter && !amad) {
    err << "radikon-deposition: give --diameter or --amad\n" << kUsage;
    return kExitUsage;
  }
  // At most one size is set, so the absence of diameter means amad: a single particle size for the
  // first, the log-normal default aerosol for the second.
  out << (diameter ? dm::MonoDispersedCaseText(*group, *diameter)
                   : dm::DefaultAerosolCaseText(*group, *amad));
  return kExitOk;
}

}  // namespace radikon
