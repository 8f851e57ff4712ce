#include "inhalation/size_dialogs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "data/ascii.h"
#include "data/number_text.h"
#include "data/template_format.h"
#include "data/text_clean.h"
#include "model/size_limits.h"
#include "platform/yes_no_prompt.h"

namespace radikon {

namespace {

constexpr int kPromptColumn = 6;

// The whole row: a typed value may run far past a long prompt.
void ClearRow(Console& console, int row) {
  ClearRows(console, row, row);
}

// The first row of a dialog that takes `rows` rows from two below the cursor. Near the bottom of
// the screen the screen scrolls up first, so that none of the dialog's rows (nor the row the
// cursor goes to after its last answer) runs past the bottom, where its lines would scroll away
// under each other. The dialog's rows start blank: a dialog never shares them with older text.
int DialogTop(Console& console, int rows) {
  const int top = console.Row() + 2;
  const int over = top + rows - 1 - kConsoleRows;
  if (over > 0) {
    console.MoveTo(kConsoleRows, 1);
    for (int i = 0; i < over; ++i) console.EndLine();
  }
  const int first = over > 0 ? top - over : top;
  ClearRows(console, first, first + rows - 1);
  return first;
}

void Warn(Console& console, int row, std::string_view message) {
  console.MoveTo(row, kPromptColumn);
  console.SetColors(kYellow, kBlue);
  console.Print(message);
  console.SetColors(kBrightWhite, kBlue);
}

// A message on its own line at the cursor, for the plain prompts.
void WarnLine(Console& console, std::string_view message) {
  console.SetColors(kYellow, kBlue);
  console.Print("      ");
  console.Print(message);
  console.SetColors(kBrightWhite, kBlue);
  console.EndLine();
}

// The range a prompt names: "(2E-5 to 300)", the unit before it.
std::string DiameterRange() {
  // Appended to one string: g++ 12 at -O3 sees a restrict overlap in the joined form.
  std::string range(1, '(');
  range.append(SizeText(kSmallestDiameter));
  range.append(" to ");
  range.append(SizeText(kLargestDiameter));
  range.push_back(')');
  return range;
}

std::string SgRange() {
  return "(above " + SizeText(kSgAbove) + ", at most " + SizeText(kLargestSg) + ")";
}

// A problem as a dialog says it: a sentence that ends in "!".
std::string Exclaimed(std::string problem) {
  if (!problem.empty()) problem.front() = AsciiUpper(problem.front());
  if (!problem.empty() && problem.back() == '.') problem.pop_back();
  if (problem.empty() || problem.back() != '!') problem += '!';
  return problem;
}

// A typed size: the whole entry a number (blanks around it allowed), within the limits of the
// size `name` ("AD", "AMAD", "S_g"). Empty, with the reason in `why`, for anything else: an empty
// line, text that is no number, a number outside the limits (0 and negative ones included).
std::optional<double> SizeOfEntry(std::string_view entry, std::string_view name, std::string* why) {
  const std::string text = Trim(entry);
  if (text.empty()) {
    *why = "Type the " + std::string(name) + ", or press Esc to leave!";
    return std::nullopt;
  }
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) {
    // Long entries are cut, so that the message keeps to one row.
    const std::string shown = text.size() > 12 ? text.substr(0, 12) + "..." : text;
    *why = "'" + shown + "' is not a number: type the " + std::string(name) +
           ", or press Esc to leave!";
    return std::nullopt;
  }
  const bool sg = name == "S_g";
  std::string problem =
      sg ? SgProblem("S_g", value) : DiameterProblem("The " + std::string(name), value);
  if (!problem.empty()) {
    *why = Exclaimed(std::move(problem));
    return std::nullopt;
  }
  return value;
}

std::string DiameterPrompt(std::string_view name) {
  return "Input desired " + std::string(name) + " in um " + DiameterRange() + " = ";
}

std::string SgPrompt() {
  return "Input desired S_g " + SgRange() + " = ";
}

// Why the 500-point integration cannot use a log-normal aerosol of usable AMAD and S_g, or empty.
std::string IntegrationProblem(double amad, double sg) {
  std::string problem = LogNormalProblem(amad, sg, "The AMAD", "S_g");
  return problem.empty() ? problem : Exclaimed(std::move(problem));
}

}  // namespace

std::optional<double> AskDiameter(Console& console, DiameterKind kind) {
  const bool ad = kind == DiameterKind::kAd;
  const std::string_view name = ad ? "AD" : "AMAD";
  const std::string prompt = DiameterPrompt(name);
  // Rows r (messages) to r + 4 (where the cursor goes after the question).
  const int r = DialogTop(console, 5);
  while (true) {
    ClearRow(console, r + 1);  // the value typed last time
    console.MoveTo(r + 1, kPromptColumn);
    console.Print(prompt);
    const auto entry = console.ReadAnswer();
    ClearRow(console, r);
    if (!entry) return std::nullopt;
    std::string why;
    const auto value = SizeOfEntry(*entry, name, &why);
    if (!value) {
      for (int row = r + 1; row <= r + 4; ++row) ClearRow(console, row);
      Warn(console, r, why);
      continue;
    }
    console.MoveTo(r + 2, kPromptColumn);
    console.Print(
        FormatNumber(ad ? "Requested AD =##.###^^^^" : "Requested AMAD =##.###^^^^", *value));
    const bool confirmed = AskYesNo(console, "Is this value correct?", r + 3, kPromptColumn, true);
    // A program that is ending takes no default answer for a report.
    if (console.QuitStatus()) return std::nullopt;
    if (confirmed) return *value;
    for (int row = r + 2; row <= r + 4; ++row) ClearRow(console, row);
    Warn(console, r,
         ad ? "Please correct the input AD value!" : "Please correct the input AMAD value!");
  }
}

std::optional<AmadAndSg> AskAmadAndSg(Console& console) {
  // Rows r (messages) to r + 6 (the last one cleared when the values are asked again).
  const int r = DialogTop(console, 7);
  while (true) {
    ClearRow(console, r + 1);  // the value typed last time
    console.MoveTo(r + 1, kPromptColumn);
    console.Print(DiameterPrompt("AMAD"));
    const auto amad_entry = console.ReadAnswer();
    ClearRow(console, r);
    if (!amad_entry) return std::nullopt;
    std::string why;
    AmadAndSg v;
    // An AMAD that cannot be used is refused before S_g is asked.
    const auto amad = SizeOfEntry(*amad_entry, "AMAD", &why);
    if (!amad) {
      for (int row = r + 1; row <= r + 6; ++row) ClearRow(console, row);
      Warn(console, r, why);
      continue;
    }
    v.amad = *amad;
    std::optional<double> sg;
    while (!sg) {
      ClearRow(console, r + 2);
      console.MoveTo(r + 2, kPromptColumn);
      console.Print(SgPrompt());
      const auto sg_entry = console.ReadAnswer();
      ClearRow(console, r);
      if (!sg_entry) return std::nullopt;
      sg = SizeOfEntry(*sg_entry, "S_g", &why);
      if (!sg) Warn(console, r, why);
    }
    v.sg = *sg;
    if (const auto problem = IntegrationProblem(v.amad, v.sg); !problem.empty()) {
      for (int row = r + 1; row <= r + 6; ++row) ClearRow(console, row);
      Warn(console, r, problem);
      continue;
    }
    console.MoveTo(r + 3, kPromptColumn);
    console.Print(
        FormatTemplate("Requested AMAD is ##.###^^^^ and S_g is ##.###^^^^.", {v.amad, v.sg}));
    const bool confirmed =
        AskYesNo(console, "Are these values correct?", r + 4, kPromptColumn, true);
    if (console.QuitStatus()) return std::nullopt;
    if (confirmed) return v;
    for (int row = r + 2; row <= r + 6; ++row) ClearRow(console, row);
    Warn(console, r, "Please correct the inputed AMAD and S_g values!");
  }
}

std::optional<double> PromptDiameter(Console& console) {
  const std::string prompt = "      Particle size AD in um " + DiameterRange() + " - ";
  while (true) {
    console.Print(prompt);
    const auto entry = console.ReadAnswer();
    if (!entry) return std::nullopt;
    std::string why;
    if (const auto value = SizeOfEntry(*entry, "AD", &why)) return value;
    WarnLine(console, why);
  }
}

std::optional<AmadAndSg> PromptAmadAndSg(Console& console) {
  const std::string amad_prompt = "      Input AMAD value in um " + DiameterRange() + " = ";
  const std::string sg_prompt = "      Input S_g " + SgRange() + " = ";
  while (true) {
    AmadAndSg v;
    std::string why;
    console.Print(amad_prompt);
    const auto amad_entry = console.ReadAnswer();
    if (!amad_entry) return std::nullopt;
    const auto amad = SizeOfEntry(*amad_entry, "AMAD", &why);
    if (!amad) {
      WarnLine(console, why);
      continue;
    }
    v.amad = *amad;
    std::optional<double> sg;
    while (!sg) {
      console.Print(sg_prompt);
      const auto sg_entry = console.ReadAnswer();
      if (!sg_entry) return std::nullopt;
      sg = SizeOfEntry(*sg_entry, "S_g", &why);
      if (!sg) WarnLine(console, why);
    }
    v.sg = *sg;
    const auto problem = IntegrationProblem(v.amad, v.sg);
    if (problem.empty()) return v;
    WarnLine(console, problem);
  }
}

std::vector<std::string> AerosolFileNames(const DataRoot& root) {
  std::vector<std::string> names;
  const auto dir = FindEntryIgnoringCase(root.Files(), root.Path(), "Input");
  const auto entries = dir ? root.Files().List(*dir) : std::nullopt;
  if (!entries) return names;
  for (const std::string& name : *entries) {
    if (name.size() < 4 || !EndsWithIgnoringAsciiCase(name, ".inp")) continue;
    if (root.Files().KindOf(*dir / name) == EntryKind::kFile) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

AerosolChoice ChooseAerosolFile(Console& console, const DataRoot& root) {
  AerosolChoice choice;
  const auto names = AerosolFileNames(root);
  if (names.empty()) {
    console.PrintLine("No aerosol files (*.inp) exist.");
    console.WaitForKey();
    choice.outcome = AerosolChoiceOutcome::kNoFiles;
    return choice;
  }
  ListBoxRequest request;
  request.heading = "Select Aerosol Definition File";
  request.title = "Aerolot Input Files (*.INP)";
  request.rows = names;
  request.rows.emplace_back();  // the list ends in an empty row
  request.highlight = 1;
  console.ShowCursor(false);
  const std::optional<int> row = console.ListBox(request);
  // The empty last row, like Cancel, chooses no file.
  std::string answer;
  if (row && *row >= 1 && *row <= static_cast<int>(request.rows.size())) {
    answer = TrimRight(request.rows[static_cast<std::size_t>(*row - 1)]);
  }
  if (answer.empty()) {
    console.PrintLine("No aerosol file selected; no report written");
    console.PrintLine("Press any key to continue.");
    console.WaitForKey();
    choice.outcome = AerosolChoiceOutcome::kCancelled;
    return choice;
  }
  console.ShowCursor(true);
  choice.outcome = AerosolChoiceOutcome::kChosen;
  choice.name = answer;
  return choice;
}

void RefuseAerosolFile(Console& console, std::string_view refusal) {
  if (console.Column() > 1) console.EndLine();
  console.PrintWarningLine(refusal);
  console.PrintLine("Press any key to choose another aerosol file.");
  console.WaitForKey();
}

}  // namespace radikon
