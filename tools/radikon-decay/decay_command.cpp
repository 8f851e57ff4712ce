/*
 * Runs the decay command from its arguments to its exit status. The command line is parsed and
 * checked first, then the times and the inventory are read, and only then is a data root chosen
 * and the ICRP 107 index loaded, so a usage mistake is reported without touching the decay data.
 * The run is computed completely before a writer for the chosen format starts, which keeps
 * standard output empty when an earlier step fails. Each step that fails reports to `err` and
 * returns at once.
 */
#include "decay_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/output_buffer.h"
#include "data/csv_reader.h"
#include "data/data_root.h"
#include "decay/decay_inventory.h"
#include "decay/decay_run.h"
#include "decay_output.h"
#include "model/activity_units.h"
#include "model/icrp107.h"
#include "model/nuclide_name.h"
#include "model/time_span.h"
#include "platform/command_line.h"

namespace radikon {

namespace {

constexpr std::string_view kProgram = "radikon-decay";

// What the command line gave. The optional members tell an option that was left out from one that
// was given, which the checks after parsing depend on.
struct Options {
  std::optional<std::string> root;
  std::vector<std::string> inventory;  // NUCLIDE=ACTIVITY words
  std::optional<std::string> inventory_file;
  std::optional<std::string> time;
  std::string format = "text";
};

std::string Usage() {
  return "Usage:\n"
         "  radikon-decay [--root DIR] NUCLIDE=ACTIVITY... --time T[,T...]"
         " [--format text|csv|json]\n"
         "  radikon-decay [--root DIR] --inventory FILE.csv --time T[,T...] [options]\n"
         "Run 'radikon-decay --help' for the units and the output.\n";
}

std::string Help() {
  std::string help =
      "NUCLIDE=ACTIVITY gives a nuclide of the inventory and its activity at time 0, such as "
      "Mo-99=1GBq or \"Cs-137=10 kBq\" (a nuclide given twice is added up). ";
  help += NuclideNameHelp();
  help += ' ';
  help += ActivityHelp();
  help +=
      "\n\n--inventory FILE.csv: a header row naming the columns nuclide and activity, then one "
      "nuclide per row. ";
  help += CsvFileHelp();
  help += "\n\n--time gives the times after time 0. ";
  help += TimeHelp();
  help +=
      " Several times are separated by commas (--time 0,6h,1d,30d); an empty item between "
      "commas is refused.\n\n"
      "At each time every radioactive member of the inventory's decay chains is listed with its "
      "activity (Bq) and its air-kerma rate at 1 m (Gy/h: the activity times the ICRP 107 "
      "air-kerma coefficient in Gy m2/(Bq s), times 3600 s/h); the stable ends of the chains are "
      "listed as stable; then the totals. The half-lives, branching fractions and coefficients "
      "are those of the ICRP 107 index in DATA/ICRP107/nuclides.csv of the data root (the "
      "other files of DATA/ICRP107/ must be there too).\n\n"
      "Text output: 3 significant digits with an SI prefix. --format csv: RFC 4180 with the "
      "columns kind, time, time_s, nuclide, stable, activity_Bq, air_kerma_rate_Gy_per_h, note, "
      "one row per time and member (kind member) and one of the totals (kind total), at full "
      "precision. --format json: the schema, the inputs, the values (the CSV's rows) and the "
      "provenance (program, version, data root, the file read). output-formats.md of the "
      "documentation lists every column and member.\n\n"
      "Exit status: 0 done, 1 a data problem (an unknown nuclide, a missing or damaged ICRP 107 "
      "file), 2 bad usage (syntax, an unknown unit, a negative or non-finite activity or time, "
      "no --time, a bad row of the inventory file). On a problem one line names where it is "
      "(\"command line\" or the file's line) and nothing is written to standard output. 3: the "
      "output could not be written (a full disk, a closed pipe).\n\n"
      "Examples:\n"
      "  radikon-decay Mo-99=1GBq --time 24h\n"
      "  radikon-decay Cs-137=10kBq Sr-90=5kBq --time 0,1y,30y --format csv\n"
      "  radikon-decay --inventory inventory.csv --time 1d,7d --format json > decay.json";
  return help;
}

// The inventory file's text; nothing when it cannot be read.
std::optional<std::string> ReadText(const std::string& path) {
  // Binary mode hands the bytes over unchanged, line ends included, so the CSV reader has to deal
  // with CR LF itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // For an empty file this sets the fail state of `text`, not of `in`, so the result is an empty
  // string and not nullopt.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  // Calling str() on an rvalue lets the stream give up its buffer instead of copying it.
  return std::move(text).str();
}

}  // namespace

int RunDecayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "RADIKON decay over time: the activities of an inventory's radionuclides and of their "
      "decay products at given times, with their air-kerma rates at 1 m, from the ICRP 107 "
      "decay data of the data root.",
      std::string(kProgram)};
  app.footer(Help());
  Options opt;
  AddRootOption(app, opt.root, "DATA/");
  // A positional option: it collects every word that belongs to no named option.
  app.add_option("NUCLIDE=ACTIVITY", opt.inventory,
                 "A nuclide of the inventory and its activity at time 0, such as Mo-99=1GBq");
  app.add_option("--inventory", opt.inventory_file,
                 "CSV file of the inventory (columns nuclide, activity) instead of "
                 "NUCLIDE=ACTIVITY")
      ->option_text("FILE");
  app.add_option("--time", opt.time, "The times after time 0, such as 24h or 0,1d,30d")
      ->option_text("T[,T...]");
  // IsMember limits the format to these three words, so the last else at the output can take it
  // that text is meant.
  app.add_option("--format", opt.format, "text (the default), csv or json")
      ->check(CLI::IsMember({"text", "csv", "json"}))
      ->option_text("FORMAT");
  AddVersionFlag(app);
  // A value here means the command is finished, either with a usage error or with something like
  // the help already shown; only an empty result goes on.
  if (const auto status = ParseCommandLine(app, args, Usage(), out, err)) return *status;

  constexpr char kCommandLine[] = "command line";
  // Exactly one source of the inventory must be given: this test refuses both, the next one
  // neither. Past them, opt.inventory_file alone tells which source is in use.
  if (opt.inventory_file && !opt.inventory.empty()) {
    return SayProblem(
        err, kProgram,
        {ProblemKind::kUsage, kCommandLine, "give NUCLIDE=ACTIVITY or --inventory FILE, not both"});
  }
  if (!opt.inventory_file && opt.inventory.empty()) {
    return SayProblem(
        err, kProgram,
        {ProblemKind::kUsage, kCommandLine, "NUCLIDE=ACTIVITY or --inventory FILE is needed"});
  }
  if (!opt.time) {
    return SayProblem(err, kProgram,
                      {ProblemKind::kUsage, kCommandLine,
                       "--time is needed, such as --time 24h or --time 0,1d,30d"});
  }
  // Shared by the parsers below: each one fills it when it returns nothing, and it is read only
  // right after such a failure.
  std::string problem;
  const auto times = ParseTimeList(*opt.time, &problem);
  if (!times)
    return SayProblem(err, kProgram, {ProblemKind::kUsage, kCommandLine, "--time: " + problem});

  // Where an item of the inventory was given, as messages name it.
  const auto where = [&](const std::string& item_where) {
    return opt.inventory_file ? *opt.inventory_file + " " + item_where : item_where;
  };
  // Both branches fill this or return, so it holds a value from here on.
  std::optional<std::vector<InventoryItem>> inventory;
  if (opt.inventory_file) {
    // A file that cannot be read counts as bad usage, like a bad row in it, and not as a data
    // problem.
    const auto text = ReadText(*opt.inventory_file);
    if (!text) {
      return SayProblem(
          err, kProgram,
          {ProblemKind::kUsage, *opt.inventory_file, "cannot read the inventory file"});
    }
    inventory = InventoryOfCsv(*text, &problem);
    if (!inventory) {
      // "FILE line 4, column 'activity': ..." as the rows' own problems read.
      err << kProgram << ": " << *opt.inventory_file << (problem.starts_with("line ") ? " " : ": ")
          << problem << '\n';
      return kExitUsage;
    }
  } else {
    inventory = InventoryOfWords(opt.inventory, &problem);
    if (!inventory) return SayProblem(err, kProgram, {ProblemKind::kUsage, kCommandLine, problem});
  }

  // ChooseDataRoot is given `err` for its own message, so only the exit status is left to return.
  const auto root_path = ChooseDataRoot(kProgram, opt.root, err);
  if (!root_path) return kExitDataProblem;
  const DataRoot root(*root_path);
  Icrp107Error load_error;
  const auto index = LoadIcrp107Index(root, &load_error);
  if (!index) {
    // The data root is named as well, because the root in use may not be one the user typed.
    err << kProgram << ": " << Describe(load_error) << " (data root " << root_path->string()
        << ")\n";
    return kExitDataProblem;
  }
  // Holds either a Problem or the finished DecayRun, so the error must be ruled out before the run
  // is taken.
  auto computed = ComputeDecayRun(*index, *inventory, *times);
  if (const auto* bad = std::get_if<Problem>(&computed)) {
    // An empty place means that no single inventory item is at fault; the message then names the
    // decay data instead.
    return SayProblem(
        err, kProgram,
        {ProblemKind::kData, bad->where.empty() ? std::string("decay data") : where(bad->where),
         bad->what});
  }
  // A reference into `computed`, which therefore has to stay alive and unchanged until the output
  // is written.
  const DecayRun& run = std::get<DecayRun>(computed);

  // The writers go through this buffer, so their failures need not show until it is flushed.
  OutputBuffer buffered(out);
  if (opt.format == "csv") {
    WriteDecayCsv(run, buffered);
  } else if (opt.format == "json") {
    // The index is what the values come from; the other ICRP 107 files are only checked.
    const std::string index_file = Icrp107FileNames().front();
    // The provenance records when this object is made, through system_clock::now(), and lists the
    // index as the one file read.
    const DecaySources sources{
        opt.inventory_file ? *opt.inventory_file : "command line",
        DescribeValues(std::string(kProgram), std::string(RadikonVersion()), DataRoot(*root_path),
                       {FileRead{index_file, *root_path / index_file, {}}},
                       std::chrono::system_clock::now())};
    WriteDecayJson(run, sources, buffered);
  } else {
    WriteDecayText(run, buffered);
  }
  // Output that did not get out (a full disk, a closed pipe) is a failure, not a success.
  if (!buffered.flush() || !out) {
    // Some output may already have gone out by now, so the exit status is what tells a script not
    // to use it.
    return SayProblem(
        err, kProgram,
        {ProblemKind::kNotWritten, "", "cannot write the activities to standard output"});
  }
  return kExitOk;
}

}  // namespace radikon
