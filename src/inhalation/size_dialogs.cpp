#include "inhalation/size_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "data/ascii.h"
#include "data/number_text.h"
#include "data/template_format.h"
#include "data/text_clean.h"
#include "deposition/log_normal.h"
#include "model/size_deposition.h"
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

double ReadNumber(Console& console) {
  return NumberFromText(console.ReadLine());
}

// Why the program cannot use a log-normal aerosol, or empty when it can.
std::string LogNormalProblem(double amad, double sg) {
  if (!IsUsableDiameter(amad)) return "The AMAD value must be greater than 0!";
  if (!IsUsableSg(sg)) return "The S_g value must be greater than 1!";
  const auto bounds = LogNormalBounds(amad, sg);
  if (!bounds) return "These AMAD and S_g values are too wide or too fine!";
  return LogNormalRefusal(amad, sg, *bounds);
}

}  // namespace

std::optional<double> AskDiameter(Console& console, DiameterKind kind) {
  const bool ad = kind == DiameterKind::kAd;
  const std::string_view prompt =
      ad ? "Input desired aerodynamic diameter,  AD = "
         : "Input desired activity median aerodynamic diameter,  AMAD = ";
  // Rows r (messages) to r + 4 (where the cursor goes after the question).
  const int r = DialogTop(console, 5);
  while (true) {
    ClearRow(console, r + 1);  // the value typed last time
    console.MoveTo(r + 1, kPromptColumn);
    console.Print(prompt);
    const double value = ReadNumber(console);
    ClearRow(console, r);
    if (value == 0) return std::nullopt;
    if (!IsUsableDiameter(value)) {
      for (int row = r + 1; row <= r + 4; ++row) ClearRow(console, row);
      Warn(console, r,
           ad ? "The AD value must be greater than 0!" : "The AMAD value must be greater than 0!");
      continue;
    }
    console.MoveTo(r + 2, kPromptColumn);
    console.Print(
        FormatNumber(ad ? "Requested AD =##.###^^^^" : "Requested AMAD =##.###^^^^", value));
    const bool confirmed = AskYesNo(console, "Is this value correct?", r + 3, kPromptColumn, true);
    // A program that is ending takes no default answer for a report.
    if (console.QuitStatus()) return std::nullopt;
    if (confirmed) return value;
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
    console.Print("Input desired activity median aerodynamic diameter,  AMAD = ");
    AmadAndSg v;
    v.amad = ReadNumber(console);
    ClearRow(console, r);
    if (v.amad == 0) return std::nullopt;
    console.MoveTo(r + 2, kPromptColumn);
    console.Print("Input desired S_g value = ");
    v.sg = ReadNumber(console);
    if (const auto problem = LogNormalProblem(v.amad, v.sg); !problem.empty()) {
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
  while (true) {
    console.Print("      Particle size - ");
    const double value = ReadNumber(console);
    if (value == 0) return std::nullopt;
    if (IsUsableDiameter(value)) return value;
    WarnLine(console, "The particle size must be greater than 0!");
  }
}

std::optional<AmadAndSg> PromptAmadAndSg(Console& console) {
  while (true) {
    AmadAndSg v;
    console.Print("      Input AMAD value = ");
    v.amad = ReadNumber(console);
    if (v.amad == 0) return std::nullopt;
    console.Print("      Input S_g = ");
    v.sg = ReadNumber(console);
    const auto problem = LogNormalProblem(v.amad, v.sg);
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
