/*
 * Runs the plot command from its arguments to an exit status. The parser fills one Options,
 * ChooseOutput settles where the result goes, and one of the four Make functions turns the options
 * and the data root into either a PlotResult or a Problem. The result is then written as CSV,
 * drawn in the terminal or saved as a picture. The output is settled before any data are loaded,
 * and the plot is whole before any of it is written, so a usage or data problem leaves the output
 * untouched.
 */
#include "plot_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <variant>

#include "app/output_buffer.h"
#include "data/ascii.h"
#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "data/shown_value.h"
#include "decay/decay_inventory.h"
#include "deposition/model/single_case.h"
#include "model/activity_units.h"
#include "model/icrp107.h"
#include "model/loaded_data.h"
#include "model/nearest_names.h"
#include "model/nuclide_name.h"
#include "model/size_deposition.h"
#include "model/time_span.h"
#include "model/vocabulary.h"
#include "platform/command_line.h"
#include "plot/decay_plot.h"
#include "plot/deposition_plot.h"
#include "plot/dose_plot.h"
#include "plot/plot_csv.h"
#include "plot/plot_file.h"
#include "plot/spectrum_plot.h"
#include "plot/terminal_plot.h"

namespace radikon {

namespace {

namespace fs = std::filesystem;
using plot::PlotResult;

constexpr std::string_view kProgram = "radikon-plot";
// The place named in messages about usage, where a data problem would name a file.
constexpr char kCommandLine[] = "command line";

// What the parser writes into, so it has to outlive the parsing. An empty optional means the
// option was not given, which lets the later steps tell a default from a choice.
struct Options {
  std::optional<std::string> root;
  std::optional<std::string> output;  // -o FILE
  std::optional<std::string> format;  // csv, svg, png, pdf
  // deposition
  std::optional<std::string> deposition_age;
  // Kept apart from dose_sg because --sg is a separate option of each of the two plots.
  std::optional<double> deposition_sg;
  // dose
  std::string nuclide;
  std::optional<std::string> type;
  std::optional<std::string> form;
  std::optional<std::string> dose_age;
  bool mono = false;
  std::optional<double> dose_sg;
  bool thirty_day = false;
  std::optional<std::string> organ;
  // Holds its default here rather than being optional; MakeDose compares it with "high".
  std::string let = "low";
  // decay
  std::vector<std::string> inventory;
  std::optional<std::string> to;
  std::optional<std::string> from;
  // spectrum
  std::string spectrum_nuclide;
};

// The short form, printed after a problem with the plot's name and handed to ParseCommandLine for
// the others.
std::string Usage() {
  return "Usage:\n"
         "  radikon-plot [--root DIR] [-o FILE.svg|.png|.pdf | --format csv [-o FILE]] PLOT ...\n"
         "  PLOT: deposition [--age AGE] [--sg SG]\n"
         "        dose NUCLIDE [--type F|M|S] [--form TEXT] [--age AGE] [--mono | --sg SG]"
         " [--30day [--organ NAME] [--let low|high]]\n"
         "        decay NUCLIDE=ACTIVITY... --to T [--from T]\n"
         "        spectrum NUCLIDE\n"
         "Run 'radikon-plot --help' for the plots and the output.\n";
}

// The long text under the option list of --help. It is put together in steps because the time
// units and the rules for nuclide names come from functions shared with other code, not from
// literals here.
std::string Help() {
  std::string help =
      "PLOT is one of:\n\n"
      "deposition [--age AGE] [--sg SG]: the fractions of the inhaled activity deposited in "
      "the nine source regions of the respiratory tract (AI, BBE-GEL ... ET2, as the deposition "
      "tables name them) and their total, against the aerodynamic diameter of mono-dispersed "
      "particles from 0.001 to 100 um, or with --sg against the AMAD of log-normal aerosols of "
      "that geometric standard deviation (greater than 1 and at most 10, as everywhere in "
      "RADIKON); log x axis. Computed with the ICRP 66 deposition model "
      "(the one radikon-deposition writes the tables with; the reference particle of density "
      "3 g/cm3 and shape factor 1.5); the diameters of DATA/RADIKON.DEP are marked on the "
      "total. --age: an age group (default adult) or Worker, the ICRP 66 reference worker.\n\n"
      "dose NUCLIDE: the committed effective dose coefficient of inhaled particles (Sv/Bq) "
      "against the AMAD of the ICRP 66 default aerosols from 0.001 to 20 um (with --mono "
      "against the aerodynamic diameter of mono-dispersed particles, with --sg the AMAD of "
      "log-normal aerosols of that S_g, greater than 1 and at most 10), log-log, one curve per "
      "absorption type (or the one of --type), "
      "computed as the inhalation reports compute their tables; the ICRP default sizes 1 and "
      "5 um are computed exactly and marked. --form chooses a chemical form (part of its "
      "description) where the nuclide has two, --age an age group (default adult). --30day: "
      "the 30-day absorbed dose (Gy/Bq) of --organ (default R_Marrow, the red marrow; names as "
      "the tables give them, any case) for --let low (the default) or high.\n\n"
      "decay NUCLIDE=ACTIVITY... --to T [--from T]: the activity of every radioactive member of "
      "the inventory's decay chains against time, log-log, at 200 times spaced evenly in their "
      "logarithm from --from (default a thousandth of the shortest half-life of the inventory's "
      "nuclides) to --to, computed as radikon-decay computes them from the ICRP 107 index. "
      "Activities and times as radikon-decay reads them (Mo-99=1GBq; ";
  help += TimeUnitList();
  help += "); the times are shown in the unit of --to.\n\n";
  help += NuclideNameHelp();
  help +=
      " An unknown PLOT is answered with the plots there are.\n\n"
      "spectrum NUCLIDE: the ICRP 107 emission lines of the nuclide as sticks of their yield "
      "per decay against energy (MeV, log), one colour per kind of radiation (beta branches at "
      "their mean energy), and below on the same energy axis the beta spectrum of "
      "DATA/ICRP107/beta-spectra.bet in beta particles per MeV per decay (the file's spectra "
      "carry the beta yield already); nuclides without a spectrum get the lines alone.\n\n"
      "Output: -o FILE.svg, FILE.png or FILE.pdf writes the picture with PLplot (its cairo "
      "driver; no display is needed), the format from the extension or --format; the file is "
      "replaced only once the new picture is whole. --format csv writes the numbers behind "
      "every curve instead (to standard output, or to -o FILE): RFC 4180 with LF line ends, "
      "one row per point with the columns plot, panel, curve, style, x, x_unit, y, y_unit, "
      "note, at full precision; the deposition's total is the curve Total. Values from "
      "illustrative coefficient files say so in the picture and in the note column, in the words "
      "of every command's CSV (output-formats.md of the documentation). Without "
      "-o and --format the plot is drawn in the terminal, sized to its window: Unicode braille "
      "cells (2 x 4 dots a character) in a UTF-8 locale, plain ASCII marks otherwise, each "
      "curve in its own colour unless NO_COLOR is set; where standard output is not a "
      "terminal, the command says to give -o or --format csv (status 2).\n\n"
      "Exit status: 0 done, 1 a data problem (an unknown nuclide, one without the data, a "
      "missing or damaged data file, no data root, PLplot's driver missing), 2 bad usage "
      "(syntax, a size, type, form, organ or time that cannot be used, no output asked for), 3 "
      "the output could not be written (a file is left as it was). Every problem is one line "
      "on standard error, and then nothing is written.\n\n"
      "Examples:\n"
      "  radikon-plot -o deposition.svg deposition --age adult\n"
      "  radikon-plot -o cs137.png dose Cs-137\n"
      "  radikon-plot --format csv dose Pu-239 --type S --30day --organ Liver --let high\n"
      "  radikon-plot -o mo99.pdf decay Mo-99=1GBq --to 10d\n"
      "  radikon-plot -o co60.svg spectrum Co-60";
  return help;
}

// Where the plot goes.
struct Output {
  bool csv = false;
  bool terminal = false;  // drawn on the terminal of standard output
  std::optional<plot::PlotFileFormat> picture;
  std::optional<fs::path> file;
};

// Returns the output, or the problem as a string. An explicit --format goes before the extension
// of -o: "--format png -o a.svg" writes PNG into a.svg. With neither option the plot goes to the
// terminal, which the caller still has to check for.
std::variant<Output, std::string> ChooseOutput(const Options& opt) {
  Output output;
  // "-o -" leaves the file empty while opt.output stays set; the steps below rely on that
  // difference.
  if (opt.output && *opt.output != "-") output.file = *opt.output;
  if (opt.format) {
    if (*opt.format == "csv") {
      output.csv = true;
      // No file is needed here: CSV without one goes to standard output, and so does "--format csv
      // -o -".
      return output;
    }
    // The format is looked up through a made-up file name, "x.png" for png, so that formats and
    // extensions share one mapping.
    output.picture = plot::PlotFileFormatOf("x." + *opt.format);
    if (!output.file) return "--format " + *opt.format + " needs -o FILE";
    return output;
  }
  // Asks about the option and not the file, so that "-o -" does not count as a wish for the
  // terminal but reaches the refusal below.
  if (!opt.output) {
    output.terminal = true;
    return output;
  }
  if (!output.file) return std::string("a picture cannot go to standard output: give -o FILE");
  output.picture = plot::PlotFileFormatOf(*output.file);
  if (!output.picture) {
    return "cannot tell the picture's format from '" + output.file->string() +
           "': name a .svg, .png or .pdf file, or give --format";
  }
  return output;
}

// Finds the model's group for an age as the user wrote it. The common age names are tried first
// and translated to the name shown for them, then Worker in any case, which is known to the
// deposition model but not to the common names. Nothing is returned for other names.
std::optional<deposition_model::NamedAgeGroup> DepositionAge(
    const std::optional<std::string>& age) {
  if (!age) return deposition_model::AgeGroupByName("Adult");
  if (const auto group = AgeGroupFromName(*age)) {
    return deposition_model::AgeGroupByName(ShownName(*group));
  }
  if (EqualsIgnoringAsciiCase(*age, deposition_model::kWorkerName)) {
    return deposition_model::AgeGroupByName(deposition_model::kWorkerName);
  }
  return std::nullopt;
}

// The flag adds Worker to the list of names, for the deposition plot; the dose plot does not take
// it.
std::string UnknownAge(const std::string& age, bool worker) {
  std::string problem = "unknown age group '" + age + "' (" + AgeGroupNameList();
  if (worker) problem += ", or Worker";
  return problem + ")";
}

// The curves are computed from the model, so the deposition table is wanted just for the diameters
// to mark. When it cannot be loaded the plot is still made, with a note in place of the marks.
std::variant<PlotResult, Problem> MakeDeposition(const Options& opt, const DataRoot& root) {
  const auto group = DepositionAge(opt.deposition_age);
  if (!group) return Problem{ProblemKind::kUsage, {}, UnknownAge(*opt.deposition_age, true)};
  if (opt.deposition_sg) {
    // SgProblem returns an empty string for a value that can be used.
    if (std::string problem = SgProblem("--sg", *opt.deposition_sg); !problem.empty()) {
      return Problem{ProblemKind::kUsage, {}, std::move(problem)};
    }
  }
  LoadedData data(root);
  LoadError error;
  const DepositionFile* table = data.Deposition(&error);
  plot::DepositionPlotRequest request{*group, opt.deposition_sg, {}};
  // The table belongs to data, so the diameters are copied into the request while it is alive.
  if (table) request.table_diameters = table->diameter;
  PlotResult result = plot::DepositionPlot(request);
  // The note can be added only now, since the result it belongs to comes from DepositionPlot.
  if (!table) {
    result.notes.push_back("the diameters of DATA/RADIKON.DEP are not marked: " + error.file +
                           (error.kind == LoadError::Kind::kMissing
                                ? " is missing"
                                : " cannot be used: " + error.problem));
  }
  return result;
}

// Checks the age and the S_g before the nuclide index is opened, so bad usage is reported as such
// even where the data are missing too.
std::variant<PlotResult, Problem> MakeDose(const Options& opt, const DataRoot& root) {
  plot::DosePlotRequest request;
  request.nuclide = opt.nuclide;
  // The parser has already turned the letter into upper case and refused all but F, M and S.
  if (opt.type) request.type = AbsorptionTypeFromLetter(*opt.type);
  request.form = opt.form;
  if (opt.dose_age) {
    const auto age = AgeGroupFromName(*opt.dose_age);
    if (!age) return Problem{ProblemKind::kUsage, {}, UnknownAge(*opt.dose_age, false)};
    request.age = *age;
  }
  request.mono = opt.mono;
  if (opt.dose_sg) {
    if (std::string problem = SgProblem("--sg", *opt.dose_sg); !problem.empty()) {
      return Problem{ProblemKind::kUsage, {}, std::move(problem)};
    }
  }
  request.sg = opt.dose_sg;
  request.thirty_day = opt.thirty_day;
  // Without --organ the request keeps the organ it was made with.
  if (opt.organ) request.organ = *opt.organ;
  request.high_let = opt.let == "high";

  std::string open_error;
  const auto index = OpenNuclideIndex(root, &open_error);
  if (!index) return Problem{ProblemKind::kData, {}, open_error};
  LoadedData data(root);
  return plot::DosePlot(data, *index, request);
}

// Reads the inventory and both times first and the index last, so a slip in the command line is
// answered without loading data. The one problem string serves each parser in turn and is used at
// once after a failure.
std::variant<PlotResult, Problem> MakeDecay(const Options& opt, const DataRoot& root) {
  std::string problem;
  const auto inventory = InventoryOfWords(opt.inventory, &problem);
  if (!inventory) return Problem{ProblemKind::kUsage, {}, "command line: " + problem};
  plot::DecayPlotRequest request;
  request.inventory = *inventory;
  // The parser requires --to, so the optional holds a value whenever this runs.
  const auto to = ParseTimeSpan(*opt.to, &problem);
  if (!to) return Problem{ProblemKind::kUsage, {}, "command line: --to: " + problem};
  request.to = *to;
  // Without --from the request's own start is left alone, for DecayPlot to settle. The two times
  // are not compared with each other here.
  if (opt.from) {
    const auto from = ParseTimeSpan(*opt.from, &problem);
    if (!from) return Problem{ProblemKind::kUsage, {}, "command line: --from: " + problem};
    request.from = *from;
  }
  Icrp107Error error;
  const auto index = LoadIcrp107Index(root, &error);
  if (!index) return Problem{ProblemKind::kData, {}, Describe(error)};
  return plot::DecayPlot(*index, request);
}

// Loads the ICRP 107 data through LoadIcrp107, where the decay plot takes the index alone. The
// nuclide's name goes on as typed, so a name that is not known comes back as a Problem from
// SpectrumPlot.
std::variant<PlotResult, Problem> MakeSpectrum(const Options& opt, const DataRoot& root) {
  Icrp107Error error;
  const auto data = LoadIcrp107(root, &error);
  if (!data) return Problem{ProblemKind::kData, {}, Describe(error)};
  return plot::SpectrumPlot(*data, opt.spectrum_nuclide);
}

// Writes the numbers to the file if there is one and otherwise to standard output. Both ways end
// with a flush before success is returned, because a full disk may show only when buffered bytes
// are written out.
int WriteCsv(const plot::Plot& picture, const Output& output, std::ostream& out,
             std::ostream& err) {
  if (output.file) {
    std::ofstream file(*output.file, std::ios::binary | std::ios::trunc);
    if (file) plot::WritePlotCsv(picture, file);
    // Covers a file that could not be opened, a failed write and a failed flush; after a failure
    // to open, nothing has been written.
    if (!file || !file.flush()) {
      return SayProblem(err, kProgram,
                        {ProblemKind::kNotWritten, "", "cannot write " + output.file->string()});
    }
    return kExitOk;
  }
  // The rows pass through a buffer, so both it and the stream beneath are asked about errors
  // afterwards.
  OutputBuffer buffered(out);
  plot::WritePlotCsv(picture, buffered);
  // Output that did not get out (a full disk, a closed pipe) is a failure, not a success.
  if (!buffered.flush() || !out) {
    return SayProblem(
        err, kProgram,
        {ProblemKind::kNotWritten, "", "cannot write the plot's numbers to standard output"});
  }
  return kExitOk;
}

// These have to match the names given to add_subcommand below: a plot added in one place alone
// would be refused before parsing or have no options of its own.
constexpr std::array<std::string_view, 4> kPlotNames = {"deposition", "dose", "decay", "spectrum"};

// What is wrong with the plot the command line names, before the options are read.
std::string PlotNameProblem(const std::vector<std::string>& args) {
  // The options before the plot that take a value as the next word.
  constexpr std::array<std::string_view, 4> kValueOptions = {"--root", "-o", "--output",
                                                             "--format"};
  return SubcommandProblem(args, kPlotNames, kValueOptions, "plot", "plots");
}

}  // namespace

// For callers that have no terminal to describe; the drawing then depends on what a default
// TerminalEnvironment says.
int RunPlotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunPlotCommand(args, out, err, plot::TerminalEnvironment{});
}

// Steps run from cheap to costly: the plot's name, the options, the output, the data root, the
// plot, the writing. Each step returns its own exit status on failure, so the later ones can count
// on what the earlier ones checked.
int RunPlotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const plot::TerminalEnvironment& terminal) {
  CLI::App app{
      "RADIKON plots: regional deposition against particle size, inhalation dose coefficients "
      "against aerosol size, the decay of an inventory over time and the emission spectrum of "
      "a nuclide, as picture files or as the numbers behind their curves.",
      std::string(kProgram)};
  app.footer(Help());
  // Lets an option of the main command stand after the plot's name, as in "dose Cs-137 -o a.svg".
  // Subcommands take this setting over when they are added, so it has to come before them.
  app.fallthrough();
  // Exactly one plot per run; the choice among the four further down depends on it.
  app.require_subcommand(1);
  Options opt;
  AddRootOption(app, opt.root, "DATA/");
  app.add_option("-o,--output", opt.output,
                 "The file to write: a picture (.svg, .png, .pdf) or, with --format csv, the CSV")
      ->option_text("FILE");
  // The names allowed here are the ones ChooseOutput can handle: csv on its own path, the others
  // as file extensions.
  app.add_option("--format", opt.format,
                 "csv for the numbers behind the curves; svg, png or pdf for a picture whatever "
                 "the extension of -o")
      ->check(CLI::IsMember({"csv", "svg", "png", "pdf"}))
      ->option_text("FORMAT");
  AddVersionFlag(app);

  auto* deposition = app.add_subcommand(
      "deposition", "Regional deposition fractions against particle size (ICRP 66 model)");
  deposition->add_option("--age", opt.deposition_age, "Age group (default adult) or Worker")
      ->option_text("AGE");
  deposition
      ->add_option("--sg", opt.deposition_sg,
                   "Log-normal aerosols of this geometric standard deviation, by AMAD")
      ->option_text("SG");

  auto* dose = app.add_subcommand(
      "dose", "Inhalation dose coefficient of a nuclide against the aerosol's size");
  dose->add_option("NUCLIDE", opt.nuclide, "The nuclide, such as Cs-137")->required();
  // The transform runs before the check, so "--type f" is taken as F.
  dose->add_option("--type", opt.type, "Only this absorption type: F, M or S")
      ->transform([](std::string type) { return AsciiUpper(type); })
      ->check(CLI::IsMember({"F", "M", "S"}))
      ->option_text("F|M|S");
  dose->add_option("--form", opt.form, "A chemical form (part of its description, any case)")
      ->option_text("TEXT");
  // The list of ages comes from the shared names, so this help cannot drift from the ages the
  // message for an unknown one lists.
  std::string ages = "Age group: ";
  ages += AgeGroupNameList();
  ages += " (default adult)";
  dose->add_option("--age", opt.dose_age, ages)->option_text("AGE");
  // The pointer is kept because --sg below excludes this flag: one asks for particles of a single
  // size, the other for a spread of sizes.
  auto* mono =
      dose->add_flag("--mono", opt.mono, "Against the AD of mono-dispersed particles (not AMAD)");
  dose->add_option("--sg", opt.dose_sg, "Log-normal aerosols of this S_g instead of ICRP 66's")
      ->option_text("SG")
      ->excludes(mono);
  // Kept for --organ and --let, which need this flag: given without it they are refused by the
  // parser instead of being silently ignored.
  auto* thirty_day =
      dose->add_flag("--30day", opt.thirty_day, "The 30-day absorbed dose of an organ instead");
  dose->add_option("--organ", opt.organ, "With --30day: the organ (default R_Marrow)")
      ->option_text("NAME")
      ->needs(thirty_day);
  dose->add_option("--let", opt.let, "With --30day: low (the default) or high LET")
      ->check(CLI::IsMember({"low", "high"}))
      ->option_text("low|high")
      ->needs(thirty_day);

  auto* decay = app.add_subcommand("decay", "Activities of an inventory's chain members over time");
  // Bound to a vector, so it takes one or more words, such as "Mo-99=1GBq Cs-137=2kBq".
  decay->add_option("NUCLIDE=ACTIVITY", opt.inventory, "A nuclide and its activity at time 0")
      ->required();
  decay->add_option("--to", opt.to, "The last time, such as 30d")->option_text("T")->required();
  decay
      ->add_option("--from", opt.from,
                   "The first time (default: a thousandth of the shortest "
                   "half-life)")
      ->option_text("T");

  auto* spectrum = app.add_subcommand("spectrum", "Emission lines and beta spectrum of a nuclide");
  spectrum->add_option("NUCLIDE", opt.spectrum_nuclide, "The nuclide, such as Co-60")->required();

  // Comes before the parsing so that a wrong plot name gets this message, made from the list of
  // plots, and not the parser's general one.
  if (const std::string problem = PlotNameProblem(args); !problem.empty()) {
    err << kProgram << ": " << kCommandLine << ": " << problem << '\n' << Usage();
    return kExitUsage;
  }
  // A status comes back when the run is to end here; without one the options are filled and the
  // work goes on.
  if (const auto status = ParseCommandLine(app, args, Usage(), out, err)) return *status;

  const auto output = ChooseOutput(opt);
  if (const auto* problem = std::get_if<std::string>(&output)) {
    return SayProblem(err, kProgram, {ProblemKind::kUsage, kCommandLine, *problem});
  }
  // Drawn in the terminal only where there is one; in a pipe or a file the cells would be noise.
  if (std::get<Output>(output).terminal && !terminal.is_terminal) {
    return SayProblem(err, kProgram,
                      {ProblemKind::kUsage, kCommandLine,
                       "standard output is not a terminal: give -o FILE.svg|.png|.pdf for a "
                       "picture, or --format csv for the numbers"});
  }
  const auto root_path = ChooseDataRoot(kProgram, opt.root, err);
  // ChooseDataRoot is handed the error stream, so no further message is added here.
  if (!root_path) return kExitDataProblem;
  const DataRoot root(*root_path);

  // A placeholder that one of the branches below replaces.
  std::variant<PlotResult, Problem> made = Problem{};
  // One plot has been parsed by now, so the last branch can take the spectrum without asking.
  if (deposition->parsed()) {
    made = MakeDeposition(opt, root);
  } else if (dose->parsed()) {
    made = MakeDose(opt, root);
  } else if (decay->parsed()) {
    made = MakeDecay(opt, root);
  } else {
    made = MakeSpectrum(opt, root);
  }
  // Leaves before anything is written to standard output or a file.
  if (const auto* problem = std::get_if<Problem>(&made)) return SayProblem(err, kProgram, *problem);
  const PlotResult& result = std::get<PlotResult>(made);
  // Notes go to standard error, which keeps them out of CSV or a drawing sent to standard output.
  for (const std::string& note : result.notes) SayNote(err, kProgram, "", note);

  const Output& chosen = std::get<Output>(output);
  // CSV is tested first because its file is optional; the picture path at the end needs both a
  // file and a format.
  if (chosen.csv) return WriteCsv(result.plot, chosen, out, err);
  if (chosen.terminal) {
    OutputBuffer buffered(out);
    // The canvas is fitted to the terminal described by the caller, not to one looked up here, so
    // a caller can pass any size.
    for (const std::string& line : plot::DrawPlot(result.plot, plot::CanvasOptionsFor(terminal))) {
      buffered << line << '\n';
    }
    // The buffer is flushed before the status is chosen, so a drawing that did not get out is
    // reported as not written and not as done.
    if (!buffered.flush() || !out) {
      return SayProblem(err, kProgram,
                        {ProblemKind::kNotWritten, "", "cannot write the plot to standard output"});
    }
    return kExitOk;
  }
  Problem problem;
  // Both optionals are set here: ChooseOutput returns a plot that is neither CSV nor for the
  // terminal only with a file, and with a format taken from --format or from the file's extension.
  if (!plot::WritePlotFile(result.plot, *chosen.file, *chosen.picture, &problem)) {
    return SayProblem(err, kProgram, problem);
  }
  return kExitOk;
}

}  // namespace radikon
