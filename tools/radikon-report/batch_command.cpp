#include "batch_command.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>

#include "app/command_line.h"
#include "app/data_sets.h"
#include "data/data_root.h"
#include "data/elements.h"
#include "data/nuclide_index.h"
#include "deposition/log_normal.h"
#include "platform/stream_console.h"
#include "reports/report_output.h"

namespace radikon {

namespace {

constexpr int kDataProblem = 1;

struct Options {
  std::optional<std::string> root;  // --root; without it the usual search
  std::string output_file;
  std::string nuclide;
  std::string data_set;
  std::optional<std::string> list;  // present with --list; the element, or empty for all
  std::optional<double> ad, amad, sg;
  std::optional<std::string> aerosol_file;
};

// Checks the size options against the data set: the ones it needs are there and usable, no
// others are given. Returns a message for the user, or empty text.
std::string SizeOptionProblem(DataSet set, const Options& opt) {
  const SizeCase size_case = IsInhalationDose(set) ? SizeCaseOf(set) : SizeCase::kMono;
  const bool wants_ad = IsInhalationDose(set) && size_case == SizeCase::kMono;
  const bool wants_amad =
      IsInhalationDose(set) && (size_case == SizeCase::kIcrp || size_case == SizeCase::kLogNormal);
  const bool wants_sg = IsInhalationDose(set) && size_case == SizeCase::kLogNormal;
  const bool wants_file = IsInhalationDose(set) && size_case == SizeCase::kArbitrary;
  const std::string name(InfoOf(set).command_name);
  const auto check = [&](bool wanted, bool given, const char* option) -> std::string {
    if (wanted && !given) return name + " needs " + option;
    if (!wanted && given) return std::string(option) + " does not apply to " + name;
    return {};
  };
  for (const auto& problem : {check(wants_ad, opt.ad.has_value(), "--ad"),
                              check(wants_amad, opt.amad.has_value(), "--amad"),
                              check(wants_sg, opt.sg.has_value(), "--sg"),
                              check(wants_file, opt.aerosol_file.has_value(), "--aerosol-file")}) {
    if (!problem.empty()) return problem;
  }
  if (wants_ad && !(*opt.ad > 0 && std::isfinite(*opt.ad))) return "--ad must be greater than 0";
  if (wants_amad && !(*opt.amad > 0 && std::isfinite(*opt.amad))) {
    return "--amad must be greater than 0";
  }
  if (wants_sg && !(*opt.sg > 1 && std::isfinite(*opt.sg))) return "--sg must be greater than 1";
  if (wants_sg) {
    const auto bounds = LogNormalBounds(*opt.amad, *opt.sg);
    if (!bounds) return "this AMAD and S_g give an aerosol too wide or too fine to integrate";
    if (std::string refusal = LogNormalRefusal(*opt.amad, *opt.sg, *bounds); !refusal.empty()) {
      return refusal;
    }
  }
  if (wants_file) {
    const std::string& file = *opt.aerosol_file;
    if (file.empty() || file == "." || file == ".." ||
        file.find_first_of("/\\") != std::string::npos) {
      return "--aerosol-file takes the name of a file in the Input folder, without a path";
    }
  }
  return {};
}

std::string Usage() {
  return "Usage:\n"
         "  radikon-report [--root DIR] [-o FILE] NUCLIDE DATASET [--ad UM] [--amad UM] [--sg SG]"
         " [--aerosol-file NAME]\n"
         "  radikon-report [--root DIR] --list [ELEMENT]\n"
         "Run 'radikon-report --help' for the data sets and options.\n";
}

std::string DataSetNames() {
  std::string names;
  for (const auto& info : AllDataSets()) {
    names += "  ";
    names += info.command_name;
    names += "\n";
  }
  return names;
}

// The data sets a nuclide offers, the inhalation size cases folded into one word each.
std::string OfferedSummary(const NuclideRecord& record) {
  std::string text;
  bool committed_inhalation = false;
  bool acute_inhalation = false;
  for (const auto& info : AllDataSets()) {
    if (!IsOffered(record, info.id)) continue;
    std::string_view word = info.command_name;
    if (IsInhalationDose(info.id)) {
      const bool acute = word.starts_with("inhalation-30day");
      bool& seen = acute ? acute_inhalation : committed_inhalation;
      if (seen) continue;
      seen = true;
      word = acute ? "inhalation-30day-*" : "inhalation-*";
    }
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

int ListNuclides(const NuclideIndex& index, const std::string& element, std::ostream& out,
                 std::ostream& err) {
  std::vector<NuclideRecord> records;
  if (element.empty()) {
    records = index.AllRecords();
  } else {
    const std::string key = ElementKeyFromSymbol(element);
    if (key.empty()) {
      err << "radikon-report: '" << element << "' is not an element symbol\n" << Usage();
      return kExitUsage;
    }
    records = index.ElementRecords(key);
    if (records.empty()) {
      err << "radikon-report: no nuclides of " << ElementName(AtomicNumber(key))
          << " in DATA/RADIKON.NDX\n";
      return kDataProblem;
    }
  }
  for (const auto& record : records) {
    std::string name = TrimmedNuclideName(record.NuclideName);
    name.resize(std::max<std::size_t>(name.size() + 1, 9), ' ');
    out << name << OfferedSummary(record) << '\n';
  }
  return kExitOk;
}

int RunReport(const Options& opt, const DataRoot& root, const NuclideIndex& index,
              std::ostream& out, std::ostream& err) {
  const auto data_set = DataSetFromName(opt.data_set);
  if (!data_set) {
    err << "radikon-report: unknown data set '" << opt.data_set << "'; the data sets are:\n"
        << DataSetNames() << Usage();
    return kExitUsage;
  }
  if (const std::string problem = SizeOptionProblem(*data_set, opt); !problem.empty()) {
    err << "radikon-report: " << problem << "\n" << Usage();
    return kExitUsage;
  }

  NuclideRecord record;
  if (index.FindNuclideIgnoringCase(opt.nuclide, &record) == 0) {
    err << "radikon-report: no nuclide '" << opt.nuclide << "' in DATA/RADIKON.NDX\n";
    return kDataProblem;
  }
  const std::string shown = TrimmedNuclideName(record.NuclideName);
  if (!IsOffered(record, *data_set)) {
    err << "radikon-report: " << shown << " has no " << opt.data_set << " data ("
        << (record.IsExternalOnly() ? "it has external and decay data only"
                                    : "it has no internal data")
        << ")\n";
    return kDataProblem;
  }

  // The report is made in memory and goes out only when it is whole: a report that stops part
  // way leaves nothing behind, neither in FILE nor on standard output.
  MemoryReportOutput output;
  StreamConsole console(err, "radikon-report: ");
  const ReportContext ctx{root, console, output};
  // The options the data set needs have been checked; the others are not asked for.
  GivenSizeStep size;
  size.ad = opt.ad.value_or(0);
  size.amad = opt.amad.value_or(0);
  size.sg = opt.sg.value_or(0);
  size.aerosol_file = opt.aerosol_file.value_or("");
  if (RunReport(*data_set, record, ctx, size) != ReportStatus::kWritten) return kDataProblem;
  bool written = false;
  errno = 0;
  if (opt.output_file.empty()) {
    out.write(output.Text().data(), static_cast<std::streamsize>(output.Text().size()));
    out.flush();
    written = static_cast<bool>(out);
  } else {
    written = AppendWhole(opt.output_file, output.Text());
  }
  if (!written) {
    const int error = errno;
    err << "radikon-report: cannot write the report to "
        << (opt.output_file.empty() ? std::string("standard output") : opt.output_file);
    if (error != 0) err << ": " << std::strerror(error);
    err << (opt.output_file.empty() ? "" : " (the file is left as it was)") << "\n";
    return kDataProblem;
  }
  return kExitOk;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "RADIKON batch reports: writes one data set's report for one radionuclide, exactly as the "
      "interactive program appends it to its report file.",
      "radikon-report"};
  app.footer(
      "The report goes to standard output (CR LF line ends), or is appended to FILE; the "
      "reports' messages and warnings go to standard error, each line beginning with "
      "\"radikon-report:\". A report is written whole or not at all: one that stops part way "
      "writes nothing, and a write to FILE that fails part way is taken back.\n\nExit status: 0 "
      "written, 1 a data problem (unknown nuclide, missing, damaged or unusable file, a data set "
      "the nuclide does not have), 2 bad usage (also a size the dialogs would refuse, such as a "
      "log-normal aerosol the 500-size integration cannot resolve).");
  Options opt;
  std::string list_value;
  app.add_option("--root", opt.root,
                 "Folder that holds DATA/ and Input/ (default: the current directory when it "
                 "holds DATA/, else $RADIKON_ROOT, else the user's copy of the sample)")
      ->option_text("DIR");
  app.add_option("-o,--output", opt.output_file, "Append the report to FILE instead of stdout")
      ->option_text("FILE");
  auto* list = app.add_option("--list", list_value,
                              "List the nuclides of the index, or of one ELEMENT, with the data "
                              "sets each has")
                   ->expected(0, 1)
                   ->option_text("[ELEMENT]");
  app.add_option("NUCLIDE", opt.nuclide, "Radionuclide as written: Cs-137, H-3, Tc-99m");
  std::string data_sets;
  for (const auto& info : AllDataSets()) {
    data_sets += data_sets.empty() ? "Data set: " : ", ";
    data_sets += info.command_name;
  }
  app.add_option("DATASET", opt.data_set, data_sets);
  app.add_option("--ad", opt.ad, "Aerodynamic diameter in um (inhalation-mono, -30day-mono)");
  app.add_option("--amad", opt.amad, "AMAD in um (inhalation-icrp, -lognormal and 30-day)");
  app.add_option("--sg", opt.sg, "Geometric standard deviation (inhalation-lognormal, 30-day)");
  app.add_option("--aerosol-file", opt.aerosol_file,
                 "Aerosol definition file in Input/ (inhalation-arbitrary, 30-day)");
  AddVersionFlag(app);
  if (const auto status = ParseCommandLine(app, args, Usage(), out, err)) return *status;

  const bool listing = list->count() > 0;
  if (listing && (!opt.nuclide.empty() || !opt.data_set.empty())) {
    err << "radikon-report: --list takes at most one ELEMENT and no data set\n" << Usage();
    return kExitUsage;
  }
  if (!listing && (opt.nuclide.empty() || opt.data_set.empty())) {
    err << "radikon-report: a NUCLIDE and a DATASET are needed\n" << Usage();
    return kExitUsage;
  }

  const auto root_path = ChooseDataRoot("radikon-report", opt.root, err);
  if (!root_path) return kDataProblem;
  const DataRoot root(*root_path);
  std::string open_error;
  const auto index = OpenNuclideIndex(root, &open_error);
  if (!index) {
    err << "radikon-report: " << open_error << " (data root " << root_path->string() << ")\n";
    return kDataProblem;
  }
  if (listing) return ListNuclides(*index, list_value, out, err);
  return RunReport(opt, root, *index, out, err);
}

}  // namespace radikon
