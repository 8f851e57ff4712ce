/*
 * Computes the doses of one intake, or of a CSV file of intakes, and prints them as text, CSV or
 * JSON. RunDoseCommand parses the options, lets IntakeSource check the intakes, opens the data
 * root and then goes over the intakes several times: once to compute and sum them, then again to
 * write. IntakeSource makes the intakes anew for each pass, while the calculator and the loaded
 * data live through all of them. DoseRunSummary carries the age group, the rem choice and the
 * totals to the writers. A problem in the computing pass ends the run before any dose is written.
 */
#include "dose_command.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "app/output_buffer.h"
#include "data/ascii.h"
#include "data/csv_reader.h"
#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "dose_output.h"
#include "doses/intake.h"
#include "doses/intake_doses.h"
#include "intake_csv.h"
#include "model/activity_units.h"
#include "model/loaded_data.h"
#include "model/nuclide_name.h"
#include "model/size_limits.h"
#include "model/vocabulary.h"
#include "platform/command_line.h"
#include "reports/export_vocabulary.h"

namespace radikon {

namespace {

constexpr std::string_view kProgram = "radikon-dose";

// Filled by CLI11 through references to its fields. IntakeSource keeps a reference to the whole,
// so it must outlive that object.
struct Options {
  std::optional<std::string> root;
  // Three to five words, as the parser allows: "10 kBq" takes two for the activity and "5 kBq
  // s/m3" three.
  std::vector<std::string> intake;  // NUCLIDE ROUTE ACTIVITY (the unit may be a word of its own)
  std::optional<std::string> intakes_file;
  // Serves two ways: as the choices of the command line's own intake, and as the fallback for the
  // rows of an intakes file.
  IntakeDefaults defaults;
  std::optional<std::string> age;
  bool rem = false;
  std::string format = "text";
};

std::string Usage() {
  return "Usage:\n"
         "  radikon-dose [--root DIR] NUCLIDE ROUTE ACTIVITY [--amad UM | --ad UM] [--type F|M|S]"
         " [--f1 VALUE] [--form TEXT] [--depth DEPTH] [--age AGE] [--rem]"
         " [--format text|csv|json]\n"
         "  radikon-dose [--root DIR] --intakes FILE.csv [options]\n"
         "Run 'radikon-dose --help' for the routes, units and options.\n";
}

// Where the intakes come from: the command line's one, or the rows of an intakes file, read again
// for every pass over them so that a long file is never held as intakes.
class IntakeSource {
 public:
  // Reads the intakes file, or makes the command line's intake, and checks every intake for
  // syntax, then for its route and choices (so that a problem of the first kind anywhere is said
  // before one of the second). Nothing, with the problem said on `err`, when one is wrong.
  static std::optional<IntakeSource> Make(const Options& opt, std::ostream& err) {
    IntakeSource source(opt);
    if (opt.intakes_file) {
      std::ifstream in(*opt.intakes_file, std::ios::binary);
      std::ostringstream text;
      if (!in || !(text << in.rdbuf())) {
        // An empty file reads as a failed copy too; it holds no intakes either way.
        SayProblem(err, kProgram,
                   {ProblemKind::kUsage, *opt.intakes_file,
                    "cannot read the intakes file, or it is empty"});
        return std::nullopt;
      }
      source.text_ = std::move(text).str();
      // One pass over the rows: the first row CheckIntake refuses is kept, and said only when
      // no row is wrong in its syntax.
      std::optional<std::pair<std::string, std::string>> refused;  // where, why
      std::string problem;
      // Parses all rows in one pass. A false return is a syntax problem with its reason in
      // problem, and it is reported ahead of a refused row even when that row stands earlier in
      // the file.
      if (!ForEachIntake(
              source.text_,
              [&](Intake& intake) {
                // Returning true after a refusal keeps the parser going, so that the syntax of the
                // remaining rows is still checked.
                if (refused) return true;
                // Must come before CheckIntake's refusal is stored, as the stored place is meant
                // to name the file as well as the line.
                source.NameWhere(intake);
                if (std::string why = CheckIntake(intake, opt.defaults); !why.empty()) {
                  refused.emplace(intake.where, std::move(why));
                }
                return true;
              },
              &problem)) {
        // "FILE line 4: …" as for the rows' own problems.
        err << "radikon-dose: " << *opt.intakes_file << (problem.starts_with("line ") ? " " : ": ")
            << problem << '\n';
        return std::nullopt;
      }
      // Reached only when every row parsed.
      if (refused) {
        SayProblem(err, kProgram, {ProblemKind::kUsage, refused->first, refused->second});
        return std::nullopt;
      }
      return source;
    } else {
      // The first three words are read without a test of their number; RunDoseCommand has refused
      // fewer before it calls Make.
      Intake intake;
      intake.where = "command line";
      intake.nuclide = opt.intake[0];
      intake.route = AsciiLower(opt.intake[1]);
      // "10 kBq" and "5 kBq s/m3" may come as words of their own.
      std::string activity = opt.intake[2];
      // Joins the unit's words with single spaces: "5", "kBq", "s/m3" become "5 kBq s/m3" before
      // ParseAmount sees them.
      for (std::size_t w = 3; w < opt.intake.size(); ++w) {
        activity += ' ';
        activity += opt.intake[w];
      }
      std::string problem;
      const auto parsed = ParseAmount(activity, &problem);
      if (!parsed) {
        SayProblem(err, kProgram, {ProblemKind::kUsage, intake.where, problem});
        return std::nullopt;
      }
      intake.activity = *parsed;
      // Options the route cannot use are refused here, where they were given for this intake.
      intake.amad = opt.defaults.amad;
      intake.ad = opt.defaults.ad;
      intake.type = opt.defaults.type;
      intake.f1 = opt.defaults.f1;
      intake.form = opt.defaults.form;
      intake.depth = opt.defaults.depth;
      source.single_ = std::move(intake);
    }
    // Only the command line's intake comes this far, as the file branch has returned with its rows
    // checked.
    bool sound = true;
    source.Read([&](Intake& intake) {
      if (const std::string problem = CheckIntake(intake, opt.defaults); !problem.empty()) {
        SayProblem(err, kProgram, {ProblemKind::kUsage, intake.where, problem});
        sound = false;
      }
      return sound;
    });
    if (!sound) return std::nullopt;
    return source;
  }

  // Every intake, checked, in order.
  void ForEach(const std::function<void(const Intake&)>& each) const {
    // Make has refused every intake CheckIntake objects to, so its answer is not looked at here.
    // The call is repeated because Read hands out newly made intakes, not the ones Make checked.
    Read([&](Intake& intake) {
      CheckIntake(intake, opt_.defaults);
      each(intake);
      return true;
    });
  }

 private:
  // Private, so that an IntakeSource can come only from Make and has passed its checks.
  explicit IntakeSource(const Options& opt) : opt_(opt) {}

  // Every intake as given, named by where it stands, until `each` says stop.
  void Read(const std::function<bool(Intake&)>& each) const {
    if (single_) {
      // A copy, because the callback may change the intake and the next pass must start from the
      // original.
      Intake intake = *single_;
      each(intake);
      return;
    }
    // Needed by the call but not read: Make parsed the same text to its end without a problem.
    std::string problem;
    ForEachIntake(
        text_,
        [&](Intake& intake) {
          // The rows are parsed afresh on each pass, so the file's name has to be added each time.
          NameWhere(intake);
          return each(intake);
        },
        &problem);
  }

  // "FILE line 3" for a row of the intakes file.
  void NameWhere(Intake& intake) const {
    // Used only for file rows, where intakes_file is set. It must run once per intake, as a second
    // call would put the name in front again.
    std::string where = *opt_.intakes_file;
    where += ' ';
    where += intake.where;
    intake.where = std::move(where);
  }

  // A reference, not a copy: the Options must live as long as this object, as they do in
  // RunDoseCommand.
  const Options& opt_;
  // The text of the intakes file, kept whole and parsed again by each Read; empty for a command
  // line intake.
  std::string text_;
  // Set only for the command line's intake, and its presence is how Read tells the two sources
  // apart.
  std::optional<Intake> single_;
};

// The text after the option list. It restates defaults, limits and exit statuses that the code
// sets elsewhere, so a change there has to be repeated here.
std::string Help() {
  std::string footer =
      "ROUTE is ingestion (the committed dose coefficients of the ingestion data set), "
      "inhalation (the committed inhalation dose coefficients, for an aerosol of --amad, "
      "default 1 um, or mono-dispersed of --ad), or an external exposure with the external "
      "dose coefficients: external-air (air submersion; ACTIVITY an integrated concentration "
      "in Bq s/m3, such as \"5 kBq s/m3\"), external-ground (ground surface, Bq s/m2) or "
      "external-soil (a volume source in the soil, Bq s/m3, with --depth). External doses "
      "have no age group and are summed apart from the age groups of the intakes.\n\n";
  footer += ActivityHelp();
  footer += "\n\n";
  footer += NuclideNameHelp();
  footer +=
      "\n\n"
      "The dose is the coefficient of the table used times the activity in Bq: the committed "
      "effective dose and the committed equivalent dose of every organ the data name, for each "
      "age group (or the one of --age), per intake and summed over the intakes. Where the "
      "nuclide has several tables and none is chosen: for inhalation the default absorption type "
      "of the element, for ingestion the first f1 table, and the first chemical form; standard "
      "error says which was used and lists the others.\n\n"
      "--intakes FILE.csv: a header row naming the columns nuclide, route, activity and any of "
      "amad, type, f1, form, depth, then one intake per row; the activity, amad and f1 may have "
      "a decimal comma as the file's dialect allows. --amad, --ad, --type, --f1, --form and "
      "--depth are the defaults of rows that leave them empty. ";
  footer += CsvFileHelp();
  footer +=
      "\n\n"
      "Text output: doses with 3 significant digits and an SI prefix (Sv, mSv, microsievert "
      "with the micro sign, nSv, pSv), with --rem a second table in rem (1 rem = 0.01 Sv). "
      "Text tables have at most four age groups side by side, so that they fit 80 columns. "
      "--format csv and json: one row per intake, age group and quantity, then the totals, "
      "at full precision (dose_Sv), with a note of what the coefficients are; JSON adds the "
      "inputs and the files read with their titles (output-formats.md of the documentation "
      "lists every column and member). "
      "Output made from illustrative coefficient files says so, and output made from computed "
      "ones (the sample's external tables) says what they are: their effective dose is the "
      "ICRP 26 effective dose equivalent (measure \"effective dose equivalent\"). An AMAD beyond "
      "the 0.001 to 20 um of DATA/ICRP66.TXT takes the values of the table's end column, and an "
      "AD beyond the grid of a DATA/RADIKON.DEP that covers less than the limits is "
      "extrapolated: standard error says so, and so does the note column of the CSV and JSON "
      "rows.\n\n"
      "Exit status: 0 done, 1 a data problem (unknown nuclide, a route it has no data for, a "
      "missing or damaged data file), 2 bad usage (syntax, unknown unit, a negative activity, an "
      "unknown --type or --f1 for the nuclide, a bad row of the intakes file). On a problem one "
      "line names the intake (\"command line\" or the file's line) and nothing is written to "
      "standard output. 3: the output could not be written (a full disk, a closed pipe).\n\n"
      "Examples:\n"
      "  radikon-dose Cs-137 ingestion 10kBq\n"
      "  radikon-dose Pu-239 inhalation 2Bq --amad 5 --type S\n"
      "  radikon-dose I-131 inhalation \"3 kBq\" --age 1y --rem\n"
      "  radikon-dose Pu-239 ingestion 1uCi --f1 1e-4\n"
      "  radikon-dose Cs-137 external-ground \"2 MBq s/m2\"\n"
      "  radikon-dose --intakes intakes.csv --format json > doses.json";
  return footer;
}

}  // namespace

// The order of the steps decides which problem is reported: options, then intakes, then the data
// root, then the doses. A malformed intake thus ends in kExitUsage even where no data root can be
// found.
int RunDoseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "RADIKON doses of intakes: committed effective and equivalent doses of radionuclides taken "
      "in by ingestion or inhalation, from the dose coefficients of the data root.",
      "radikon-dose"};
  app.footer(Help());
  Options opt;
  AddRootOption(app, opt.root, "DATA/");
  // Not marked as required, because --intakes can take its place; the tests after the parse see to
  // it that exactly one of the two is given.
  app.add_option("INTAKE", opt.intake,
                 "NUCLIDE ROUTE ACTIVITY, such as Cs-137 ingestion 10kBq (the unit may also be a "
                 "word of its own: 10 kBq)")
      ->expected(3, 5);
  auto* file = app.add_option("--intakes", opt.intakes_file,
                              "CSV file of intakes, one per row, instead of NUCLIDE ROUTE ACTIVITY")
                   ->option_text("FILE");
  // The pointer is kept so that --ad can exclude this option: an aerosol has either a median
  // diameter or a single one.
  auto* amad = app.add_option("--amad", opt.defaults.amad,
                              "Inhalation: AMAD of the aerosol in um, " + DiameterLimitsText() +
                                  " (default 1)")
                   ->option_text("UM");
  app.add_option("--ad", opt.defaults.ad,
                 "Inhalation: aerodynamic diameter of a mono-dispersed aerosol in um, " +
                     DiameterLimitsText())
      ->option_text("UM")
      ->excludes(amad);
  app.add_option("--type", opt.defaults.type, "Inhalation: absorption type F, M or S")
      ->transform([](std::string type) {
        // Runs before the membership check, so "s" is accepted and stored as "S".
        type = AsciiUpper(type);
        return type;
      })
      ->check(CLI::IsMember({"F", "M", "S"}))
      ->option_text("F|M|S");
  app.add_option("--f1", opt.defaults.f1, "Ingestion: the f1 value of the table (1e-4, 0.0001)")
      ->option_text("VALUE");
  app.add_option("--form", opt.defaults.form,
                 "A chemical form (part of its description, any case) where the data have several")
      ->option_text("TEXT");
  app.add_option("--depth", opt.defaults.depth,
                 "external-soil: depth of the source in the soil, 1cm, 5cm, 15cm or infinite")
      ->check(CLI::IsMember({"1cm", "5cm", "15cm", "infinite"}))
      ->option_text("DEPTH");
  std::string ages = "Only this age group: ";
  ages += AgeGroupNameList();
  app.add_option("--age", opt.age, ages)->option_text("AGE");
  app.add_flag("--rem", opt.rem, "Doses in rem as well as Sv (1 rem = 0.01 Sv)");
  app.add_option("--format", opt.format, "text (the default), csv or json")
      ->check(CLI::IsMember({"text", "csv", "json"}))
      ->option_text("FORMAT");
  AddVersionFlag(app);
  if (const auto status = ParseCommandLine(app, args, Usage(), out, err)) return *status;

  // Neither option excludes the other in the parser, so the pair is refused here with the usage
  // text.
  if (file->count() > 0 && !opt.intake.empty()) {
    err << "radikon-dose: give NUCLIDE ROUTE ACTIVITY or --intakes FILE, not both\n" << Usage();
    return kExitUsage;
  }
  // Make indexes the first three words directly and depends on this test.
  if (file->count() == 0 && opt.intake.size() < 3) {
    err << "radikon-dose: NUCLIDE ROUTE ACTIVITY or --intakes FILE is needed\n" << Usage();
    return kExitUsage;
  }
  // Stays empty when --age was not given, which asks the calculator for every age group.
  std::optional<AgeGroup> age;
  if (opt.age) {
    age = AgeGroupFromName(*opt.age);
    if (!age) {
      std::string problem = "unknown age group '";
      problem += *opt.age;
      problem += "' (";
      problem += AgeGroupNameList();
      problem += ')';
      return SayProblem(err, kProgram, {ProblemKind::kUsage, "command line", problem});
    }
  }
  // Done before the data root is looked for, as these checks need only the options and the file's
  // text.
  const auto intakes = IntakeSource::Make(opt, err);
  if (!intakes) return kExitUsage;

  const auto root_path = ChooseDataRoot("radikon-dose", opt.root, err);
  if (!root_path) return kExitDataProblem;
  const DataRoot root(*root_path);
  std::string open_error;
  const auto index = OpenNuclideIndex(root, &open_error);
  if (!index) {
    err << "radikon-dose: " << open_error << " (data root " << root_path->string() << ")\n";
    return kExitDataProblem;
  }

  // Shared by the computing pass and the writing passes, so that tables loaded by the first are
  // there for the others; it also knows which files were read.
  LoadedData data(root);
  IntakeDoseCalculator calculator(data, *index);
  DoseRunSummary run;
  if (age) run.age = std::string(ShownName(*age));
  run.rem = opt.rem;
  // A first pass computes every intake and keeps only the sums: a problem stops the run before
  // anything goes out, so that standard output stays empty. The passes that write compute each
  // intake again from the tables the first one loaded, which costs a multiplication a dose.
  DoseSums sums;
  // The exit status of the first problem, and at the same time the sign to stop.
  std::optional<int> failed;
  intakes->ForEach([&](const Intake& intake) {
    // ForEach cannot be broken off, so after a problem the remaining intakes are passed over here
    // and only one problem is reported.
    if (failed) return;
    std::string problem;
    DoseProblem kind = DoseProblem::kData;
    std::vector<std::string> notes;
    const auto doses = calculator.Compute(intake, age, &notes, &problem, &kind);
    // Notes are said before the result is looked at, so they appear even for an intake that then
    // fails. Only this pass asks for them; the writing passes hand over nullptr, and no note is
    // repeated.
    for (const std::string& note : notes) SayNote(err, kProgram, intake.where, note);
    if (!doses) {
      // A choice the data cannot meet, such as an f1 value no table has, counts as bad usage;
      // other failures count as data problems.
      failed = SayProblem(err, kProgram,
                          {kind == DoseProblem::kChoice ? ProblemKind::kUsage : ProblemKind::kData,
                           intake.where, problem});
      return;
    }
    sums.Add(*doses);
    // Belongs to this pass because the writers take run with their head, before the first intake
    // is written.
    NoteIntake(*doses, run);
  });
  if (failed) return *failed;
  // Taken once all intakes are in; the writers find the finished totals in run.
  run.totals = sums.Totals();
  // A table per intake is many small writes: they go out in large pieces.
  OutputBuffer buffered(out);
  // Computes each intake again and hands it to write with its number, counted from 1. The numbers
  // keep in step with the intakes because the first pass has shown that each one can be computed.
  const auto each_intake = [&](const auto& write) {
    int n = 0;
    intakes->ForEach([&](const Intake& intake) {
      std::string problem;
      DoseProblem kind = DoseProblem::kData;
      if (const auto doses = calculator.Compute(intake, age, nullptr, &problem, &kind)) {
        write(++n, *doses);
      }
    });
  };

  // The head needs the finished summary and the totals come last, so these three calls must keep
  // their order.
  if (opt.format == "csv") {
    WriteDoseCsvHead(run, buffered);
    each_intake(
        [&](int n, const IntakeDoses& doses) { WriteDoseCsvIntake(n, doses, run, buffered); });
    WriteDoseCsvTotals(run, buffered);
  } else if (opt.format == "json") {
    DoseJsonWriter json(buffered);
    json.Begin(run);
    // The inputs are written as a list of their own ahead of the values, which takes a separate
    // pass; it goes through ForEach directly because no doses are needed.
    intakes->ForEach([&](const Intake& intake) { json.Input(intake); });
    json.Values(run);
    each_intake([&](int n, const IntakeDoses& doses) { json.IntakeValues(n, doses, run); });
    // FilesRead is asked only now, after the computing, so that it covers the files the intakes
    // made the program load.
    json.End(run, DescribeValues("radikon-dose", std::string(RadikonVersion()), root,
                                 data.FilesRead(), std::chrono::system_clock::now()));
  } else {
    // Like the other formats, the head comes first, then one call per intake, then the totals.
    DoseTextWriter text(run, buffered);
    text.Head();
    each_intake([&](int n, const IntakeDoses& doses) { text.Intake(n, doses); });
    text.Totals();
  }
  // Output that did not get out (a full disk, a closed pipe) is a failure, not a success.
  if (!buffered.flush() || !out) {
    // The buffer may hold the last piece until the flush, so success cannot be known earlier. Both
    // the flush and the state of out are tested.
    return SayProblem(err, kProgram,
                      {ProblemKind::kNotWritten, "", "cannot write the doses to standard output"});
  }
  return kExitOk;
}

}  // namespace radikon
