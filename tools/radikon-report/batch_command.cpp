/*
 * Makes the reports of many nuclides and data sets in one run, or lists the nuclides of the index.
 * RunBatchCommand parses the arguments, refuses combinations that cannot be used and builds the
 * BatchRequest before it chooses a data root, then opens the index and goes to ListNuclides or
 * RunReports. RunReports makes one report at a time in memory and passes it through Deliver to a
 * single BatchDestination, as text or as value rows. The destination has to be begun before the
 * first report and finished after the last, with FinishValues in between. Something skipped only
 * changes the exit status, while a failed write ends the run.
 */
#include "batch_command.h"

#include "model/size_limits.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "batch_destination.h"
#include "batch_request.h"
#include "data/data_root.h"
#include "data/elements.h"
#include "data/nuclide_index.h"
#include "data/shown_value.h"
#include "inhalation/data_set_reports.h"
#include "model/element_name.h"
#include "model/loaded_data.h"
#include "model/nearest_names.h"
#include "model/nuclide_name.h"
#include "model/size_limits.h"
#include "platform/command_line.h"
#include "platform/stream_console.h"
#include "reports/report_output.h"
#include "reports/value_output.h"
#include "reports/value_rows.h"

namespace radikon {

namespace {

// The command line as parsed, with the defaults that hold when an option is not given.
struct Options {
  std::optional<std::string> root;  // --root; without it the usual search
  std::string output_file;          // -o; "-" is standard output
  bool overwrite = false;
  // Matters for text reports only: Deliver goes through ReportText just when there are no value
  // rows.
  bool lf = false;
  std::string format = "text";  // text, csv or json
  // NUCLIDE and DATASET stay here as typed, commas included, until MakeBatchRequest takes them
  // apart.
  std::string nuclide;
  std::string data_set;
  SizeOptions size;
};

// Ends with a line end, so callers finish their own message with one before this text and add
// nothing after it.
std::string Usage() {
  return "Usage:\n"
         "  radikon-report [--root DIR] [-o FILE [--overwrite]] [--lf] [--format text|csv|json]"
         " NUCLIDE[,...] DATASET[,...] [--ad UM] [--amad UM] [--sg SG] [--aerosol-file NAME]\n"
         "  radikon-report [--root DIR] --list [ELEMENT]\n"
         "Run 'radikon-report --help' for the data sets and options.\n";
}

// One indented name to a line, each with its line end. Built from AllDataSets, as the DATASET help
// is, so the two name the same sets.
std::string DataSetNames() {
  std::string names;
  for (const auto& info : AllDataSets()) {
    names += "  ";
    names += info.command_name;
    names += "\n";
  }
  return names;
}

// Prints one line for each nuclide, its name and the data sets it offers. An empty `element` lists
// the whole index. A word that names nothing is a usage problem, while a known element without
// nuclides in the index is a data problem.
int ListNuclides(const NuclideIndex& index, const std::string& element, std::ostream& out,
                 std::ostream& err) {
  std::vector<NuclideRecord> records;
  if (element.empty()) {
    records = index.AllRecords();
  } else {
    // An element by its symbol or name; a nuclide's name lists its element, where the nuclide
    // stands among its neighbours with the data sets it has.
    int z = ElementOfWritten(element);
    // Zero means that no element matched, so the word is tried as a nuclide. For Cs-137 the index
    // fills the record, AtomicNumber gives 55, and the listing goes on as if caesium had been
    // asked for.
    if (z == 0) {
      NuclideRecord nuclide;
      if (FindIndexNuclide(index, element, &nuclide) != 0) z = AtomicNumber(nuclide.NuclideName);
    }
    if (z == 0) {
      err << "radikon-report: '" << ShownValue(element) << "' is not an element's symbol or name";
      const auto nearest = NearestElements(element);
      if (!nearest.empty()) err << " (did you mean " << NameChoiceText(nearest) << "?)";
      err << "\n" << Usage();
      return kExitUsage;
    }
    // Going back from the number to the symbol brings every accepted spelling to one key: Cs,
    // cesium and caesium all look up the same records.
    const std::string key(ElementSymbol(z));
    records = index.ElementRecords(key);
    if (records.empty()) {
      err << "radikon-report: no nuclides of " << ElementName(AtomicNumber(key))
          << " in DATA/RADIKON.NDX\n";
      return kExitDataProblem;
    }
  }
  for (const auto& record : records) {
    std::string name = TrimmedNuclideName(record.NuclideName);
    // Pads to a column of 9, but keeps at least one space after a long name: Cs-137 (6 characters)
    // gets 3 spaces, and a name of 9 characters grows to 10.
    name.resize(std::max<std::size_t>(name.size() + 1, 9), ' ');
    out << name << OfferedSummary(record) << '\n';
  }
  return kExitOk;
}

// One report made for one nuclide and data set, whole, in memory.
struct MadeReport {
  // Both references point to objects of the loop in RunReports, so a MadeReport must not outlive
  // the Deliver call it is made for.
  const NuclideRecord& record;
  DataSet set;
  const MemoryReportOutput& output;
};

// The report file's bytes, or with --lf its CR LF line ends made LF.
std::string ReportText(const MadeReport& report, const Options& opt) {
  const std::string& text = report.output.Text();
  if (!opt.lf) return text;
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR, also one at the very end, is kept.
    // The bounds test comes first so that the last character is not compared with one past the
    // end.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
}

// Hands a made report to where the run's output goes: its text, or the text of its rows (under
// the run's one CSV header or in its one JSON document).
bool Deliver(const MadeReport& report, const Options& opt, WrittenValueRows* values,
             BatchDestination& destination) {
  // A null `values` means the text format. Otherwise the report's text is not looked at, and what
  // goes out is whatever rows have gathered since the last ClearText.
  if (!values) return destination.Add(ReportText(report, opt));
  // Empty text is not passed on, because Add marks the run as having output even for zero bytes,
  // and Finish would then append or replace instead of leaving the file alone.
  const bool added = values->Text().empty() || destination.Add(values->Text());
  // Cleared after each delivery, or the next one would send these rows again.
  values->ClearText();
  return added;
}

// Closes the run's values: the JSON document ends with the sizes met and the provenance.
bool FinishValues(const DataRoot& root, WrittenValueRows* values, BatchDestination& destination) {
  // True here means nothing to close: text format, or no values begun. A run that begins no values
  // therefore adds no closing text to the destination.
  if (!values || !values->Begun()) return true;
  values->Finish(DescribeValues("radikon-report", std::string(RadikonVersion()), root,
                                values->FilesRead(), std::chrono::system_clock::now()));
  const bool added = values->Text().empty() || destination.Add(values->Text());
  values->ClearText();
  return added;
}

// `reports` only chooses between the singular and the plural; the number itself is not printed.
void SayCannotWrite(const BatchDestination& destination, int reports, std::ostream& err) {
  err << "radikon-report: cannot write the " << (reports == 1 ? "report" : "reports") << " to "
      << destination.Where();
  // Add clears errno before it writes, so a stream that fails without a system error leaves 0
  // here, and strerror would have no cause to tell.
  if (destination.Error() != 0) err << ": " << std::strerror(destination.Error());
  err << (destination.IsFile() ? " (the file is left as it was)" : "") << "\n";
}

// Names what an unknown nuclide misses, such as "decay, ingestion". With the word all it stays
// "all", since there is no index record to tell which sets the nuclide would have had.
std::string JoinedDataSets(const BatchRequest& request) {
  if (request.all_data_sets) return "all";
  std::string words;
  for (const DataSet set : request.data_sets) {
    if (!words.empty()) words += ", ";
    words += InfoOf(set).command_name;
  }
  return words;
}

// Runs every report of the request, nuclide by nuclide and for each in the order of its data
// sets. A nuclide or data set that cannot be had is said on `err` and skipped; the others are
// still written. Returns the exit status.
int RunReports(const Options& opt, const BatchRequest& request, const DataRoot& root,
               const NuclideIndex& index, std::ostream& out, std::ostream& err) {
  // Standard output is tested first, so an empty name or "-" wins over the other choices. Of real
  // files, --overwrite replaces and the default appends.
  BatchDestination destination(opt.output_file.empty() || opt.output_file == "-"
                                   ? BatchDestination::Kind::kStandardOutput
                               : opt.overwrite ? BatchDestination::Kind::kReplace
                                               : BatchDestination::Kind::kAppend,
                               out, opt.output_file);
  // Begun before any report is worked out, so that a file whose temporary cannot be made ends the
  // run at once. On the returns below, the destructor removes a temporary that is still there.
  if (!destination.Begin()) {
    // No report exists yet to count; 2 just gives the plural wording.
    SayCannotWrite(destination, 2, err);
    return kExitNotWritten;
  }

  // The nuclides in the order asked for; nothing for a name the index does not have.
  std::vector<std::optional<NuclideRecord>> records;
  if (request.all_nuclides) {
    for (auto& record : index.AllRecords()) records.emplace_back(std::move(record));
  } else {
    for (const auto& name : request.nuclides) {
      NuclideRecord record;
      if (FindIndexNuclide(index, name, &record) == 0) {
        // The empty entry keeps `records` in step with request.nuclides, so that the same n finds
        // the name as typed for the message. With all nuclides there are no empty entries, and
        // request.nuclides is not read.
        records.emplace_back();
      } else {
        records.emplace_back(std::move(record));
      }
    }
  }

  // The options the data sets need have been checked; the others are not asked for.
  GivenSizeStep size;
  // Sizes not given become 0 or an empty name: with only --amad 1, amad is 1, ad and sg are 0 and
  // aerosol_file is empty.
  size.ad = opt.size.ad.value_or(0);
  size.amad = opt.size.amad.value_or(0);
  size.sg = opt.size.sg.value_or(0);
  size.aerosol_file = opt.size.aerosol_file.value_or("");

  bool skipped = false;
  int delivered = 0;
  // The run reads each data file once, however many reports use it.
  LoadedData data(root);
  // The numbers of the reports for --format csv and json, written out report by report.
  std::optional<WrittenValueRows> written;
  if (opt.format != "text") {
    // Whatever is not csv is json here, which holds because the --format check lets only text, csv
    // and json through.
    written.emplace(opt.format == "csv" ? WrittenValueRows::Format::kCsv
                                        : WrittenValueRows::Format::kJson);
  }
  // This pointer is the run's switch between text and values: Deliver, FinishValues and the report
  // context all take null to mean text. It points into `written`, which lives until the function
  // returns.
  WrittenValueRows* values = written ? &*written : nullptr;
  for (std::size_t n = 0; n < records.size(); ++n) {
    if (!records[n]) {
      err << "radikon-report: " << UnknownIndexNuclideText(index, request.nuclides[n])
          << "; skipped: " << JoinedDataSets(request) << "\n";
      skipped = true;
      continue;
    }
    const NuclideRecord& record = *records[n];
    const std::string shown = TrimmedNuclideName(record.NuclideName);
    // Worked out anew for each nuclide, because the word all depends on what the nuclide's own
    // record offers.
    for (const DataSet set : RequestedDataSets(request, record)) {
      const std::string_view set_name = InfoOf(set).command_name;
      if (!IsOffered(record, set)) {
        // The reason has to fit the set asked for. An external-only nuclide asked for ingestion is
        // said to have external and decay data only; asked for decay, external or external risk,
        // that would contradict the message, so the index is named instead.
        err << "radikon-report: " << shown << " has no " << set_name << " data ("
            << (record.IsExternalOnly() && set != DataSet::kDecay && set != DataSet::kExternal &&
                        set != DataSet::kRiskExternal
                    ? "it has external and decay data only"
                    : "the index points to none")
            << "); skipped\n";
        skipped = true;
        continue;
      }
      // Each report is made in memory and goes out only when it is whole: one that stops part
      // way leaves nothing behind.
      // CSV and JSON take the reports' values only: no text is made for them.
      MemoryReportOutput output;
      NoTextOutput no_text;
      StreamConsole console(err, "radikon-report: ");
      // The cast gives both arms of the choice the type ReportOutput&, so the report writes into
      // the chosen object itself. With values, `output` stays empty and Deliver does not read it.
      const ReportContext ctx{data, console, values ? static_cast<ReportOutput&>(no_text) : output,
                              values};
      // Any status but kWritten skips this one report and the loop goes on.
      if (RunReport(set, record, ctx, size) != ReportStatus::kWritten) {
        err << "radikon-report: the " << set_name << " report of " << shown
            << " could not be made; skipped\n";
        skipped = true;
        continue;
      }
      // A failed write stops the run instead of skipping, since every later report would go to the
      // same place. On standard output the earlier reports have already gone out; for a file they
      // were only in the temporary.
      if (!Deliver(MadeReport{record, set, output}, opt, values, destination)) {
        // The report that failed is not in `delivered` yet, hence the 1 added: a failure on the
        // first gives "report", on the second "reports".
        SayCannotWrite(destination, delivered + 1, err);
        return kExitNotWritten;
      }
      ++delivered;
    }
  }
  // Has to come before Finish, which appends the temporary to the file or renames it into place;
  // closing text added after that would miss the file.
  if (!FinishValues(root, values, destination)) {
    SayCannotWrite(destination, delivered, err);
    return kExitNotWritten;
  }
  if (!destination.Finish()) {
    SayCannotWrite(destination, delivered, err);
    return kExitNotWritten;
  }
  // Reached only when the output is complete, so a write failure takes precedence over skipped
  // reports in the exit status.
  return skipped ? kExitDataProblem : kExitOk;
}

}  // namespace

// Checks go from cheap to costly: syntax, combinations of options, the request, the data root, the
// index. Bad usage is thus reported even where no data root can be found.
int RunBatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "RADIKON batch reports: writes the reports of data sets of radionuclides, exactly as the "
      "interactive program appends them to its report file. NUCLIDE and DATASET each take one "
      "name, a comma-separated list (Cs-137,Sr-90,I-131 or decay,ingestion) or the word all.",
      "radikon-report"};
  app.footer(
      std::string(NuclideNameHelp()) +
      " --list ELEMENT takes the element's symbol or name in "
      "any letter case (Cs, cs, cesium, caesium, aluminium, sulfur) or the name of one of its "
      "nuclides.\n\n"
      "NUCLIDE all is every nuclide of the index, in index order. DATASET all is every data set "
      "the nuclide has, in the order of the data-set menu; the inhalation doses only with their "
      "size options: --ad brings the -mono ones, --amad the -icrp ones, --amad with --sg the "
      "-lognormal ones too, --aerosol-file the -arbitrary ones.\n\n"
      "Sizes: --ad and --amad " +
      DiameterLimitsText() + " (the diameter grid of DATA/RADIKON.DEP), --sg " + SgLimitsText() +
      "; others are refused. A size inside these limits but outside the table its values come "
      "from (an AMAD beyond the 0.001 to 20 um of DATA/ICRP66.TXT, an AD beyond a RADIKON.DEP "
      "grid that covers less, a log-normal aerosol integrated past the grid's ends) is used, and "
      "the report says so in a line under the size it names: the values of the table's end "
      "column, or values extrapolated from its end points; the CSV and JSON rows say it in "
      "size_note, and values_size_um gives the size the values belong to where it is not the one "
      "asked for.\n\n"
      "The reports go out one after another, nuclide by nuclide and for each in the order the "
      "data sets were asked for: to standard output (CR LF line ends; LF with --lf), or appended "
      "to FILE (all of the run's reports in one piece, or nothing), or with --overwrite put in "
      "FILE's place once all of them are written. Each report is written whole or not at all. "
      "The reports' messages and warnings go to standard error, each line beginning with "
      "\"radikon-report:\".\n\n"
      "A nuclide the index does not have, a data set the nuclide does not have (when named), or "
      "a report that cannot be made (missing, damaged or unusable file) is said on standard "
      "error and skipped; the other reports are still written.\n\n"
      "Exit status: 0 all written, 1 a data problem (something skipped: an unknown nuclide, a "
      "missing or damaged data file; no data root), 2 bad usage (also a size the dialogs would "
      "refuse, such as a log-normal aerosol the 500-size integration cannot resolve), 3 the "
      "output could not be written (the file is left as it was).\n\n"
      "Examples:\n"
      "  radikon-report Cs-137,Sr-90,I-131 ingestion\n"
      "  radikon-report all decay --lf\n"
      "  radikon-report Cs-137 all --amad 1 -o -\n"
      "  radikon-report -o Cs-137.TXT --overwrite Cs-137 decay,external\n"
      "  radikon-report --format csv Cs-137,Sr-90,I-131 ingestion > ingestion.csv\n"
      "  radikon-report --format json Pu-239 inhalation-icrp --amad 5");
  Options opt;
  std::string list_value;
  AddRootOption(app, opt.root, "DATA/ and Input/");
  app.add_option("-o,--output", opt.output_file,
                 "Append the reports to FILE instead of standard output (- is standard output)")
      ->option_text("FILE");
  app.add_flag(
      "--overwrite", opt.overwrite,
      "Replace FILE instead of appending to it (only after all of the run's reports are written)");
  app.add_flag("--lf", opt.lf,
               "Write the text reports with LF line ends instead of CR LF (for pipes)");
  // The check matters beyond the message: RunReports compares the word with "text" and "csv" and
  // takes anything else for json.
  app.add_option("--format", opt.format,
                 "text (the reports, the default), csv (one row per value, RFC 4180, LF line "
                 "ends, one header, a note of what each value is) or json (the schema, the same "
                 "rows under \"values\", the sizes, and \"provenance\": program, data root, "
                 "data-set titles, the files read, time made); the columns and members are listed "
                 "in output-formats.md of the documentation")
      ->check(CLI::IsMember({"text", "csv", "json"}))
      ->option_text("FORMAT");
  // With zero or one value allowed, a bare --list leaves list_value empty, which lists everything.
  // Whether the option was given at all is therefore read from its count, not from the value.
  auto* list = app.add_option("--list", list_value,
                              "List the nuclides of the index, or of one ELEMENT (its symbol or "
                              "name in any letter case: Cs, cesium, caesium; a nuclide's name "
                              "lists its element), with the data sets each has")
                   ->expected(0, 1)
                   ->option_text("[ELEMENT]");
  // Neither NUCLIDE nor DATASET is marked as required, because --list does without them; the test
  // after parsing asks for them when nothing is listed.
  app.add_option("NUCLIDE", opt.nuclide,
                 "Radionuclide (Cs-137, cs137, 137Cs, Tc-99m, 99mTc: any letter case, with or "
                 "without the hyphen, the mass number before or after), a comma-separated list, "
                 "or all");
  std::string data_sets;
  for (const auto& info : AllDataSets()) {
    // The lead-in is added only while the string is empty, so it stands once before the first
    // name, and the later names follow a comma.
    data_sets += data_sets.empty() ? "Data set, a comma-separated list, or all: " : ", ";
    data_sets += info.command_name;
  }
  app.add_option("DATASET", opt.data_set, data_sets);
  // The size options are optionals, so one that was not given stays distinct from a given 0 when
  // MakeBatchRequest looks at them.
  app.add_option(
      "--ad", opt.size.ad,
      "Aerodynamic diameter in um, " + DiameterLimitsText() + " (inhalation-mono, -30day-mono)");
  app.add_option(
      "--amad", opt.size.amad,
      "AMAD in um, " + DiameterLimitsText() + " (inhalation-icrp, -lognormal and 30-day)");
  app.add_option(
      "--sg", opt.size.sg,
      "Geometric standard deviation, " + SgLimitsText() + " (inhalation-lognormal, 30-day)");
  app.add_option("--aerosol-file", opt.size.aerosol_file,
                 "Aerosol definition file in Input/ (inhalation-arbitrary, 30-day)");
  AddVersionFlag(app);
  // A status from the parser ends the command here; without one the run goes on to the checks
  // below.
  if (const auto status = ParseCommandLine(app, args, Usage(), out, err)) return *status;

  const bool listing = list->count() > 0;
  // --list takes one word at most, so in "--list Cs Sr-90" the second word lands in NUCLIDE and is
  // refused here.
  if (listing && (!opt.nuclide.empty() || !opt.data_set.empty())) {
    err << "radikon-report: --list takes at most one ELEMENT and no data set\n" << Usage();
    return kExitUsage;
  }
  if (!listing && (opt.nuclide.empty() || opt.data_set.empty())) {
    err << "radikon-report: a NUCLIDE and a DATASET are needed\n" << Usage();
    return kExitUsage;
  }
  // Without this test the flag would be dropped silently, because RunReports chooses standard
  // output before it looks at `overwrite`.
  if (opt.overwrite && (opt.output_file.empty() || opt.output_file == "-")) {
    err << "radikon-report: --overwrite needs -o FILE\n" << Usage();
    return kExitUsage;
  }
  // Stays empty for a listing; it is dereferenced only after the listing has returned.
  std::optional<BatchRequest> request;
  if (!listing) {
    std::string problem;
    bool unknown_data_set = false;
    request = MakeBatchRequest(opt.nuclide, opt.data_set, opt.size, &problem, &unknown_data_set);
    if (!request) {
      err << "radikon-report: " << problem;
      // The problem's line is still open here: either the data-set names finish it, or a plain
      // line end does, before the usage text.
      if (unknown_data_set)
        err << "; the data sets are:\n" << DataSetNames();
      else
        err << "\n";
      err << Usage();
      return kExitUsage;
    }
  }

  const auto root_path = ChooseDataRoot("radikon-report", opt.root, err);
  if (!root_path) return kExitDataProblem;
  const DataRoot root(*root_path);
  std::string open_error;
  const auto index = OpenNuclideIndex(root, &open_error);
  if (!index) {
    err << "radikon-report: " << open_error << " (data root " << root_path->string() << ")\n";
    return kExitDataProblem;
  }
  if (listing) return ListNuclides(*index, list_value, out, err);
  return RunReports(opt, *request, root, *index, out, err);
}

}  // namespace radikon
