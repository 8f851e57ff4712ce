#include "app/data_set_menu.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "app/data_sets.h"
#include "app/report_file_name.h"
#include "data/text_clean.h"
#include "inhalation/size_step.h"
#include "reports/report_output.h"

namespace radikon {

namespace {

constexpr int kItemCount = 22;

// What choosing a row of the full list does: its data set (none for headings and the empty
// row) and the row highlighted next.
struct MenuRow {
  std::optional<DataSet> set;
  int next_highlight;
};

constexpr std::array<MenuRow, kItemCount> kFullList = {{
    {std::nullopt, 2},
    {DataSet::kDecay, 4},
    {std::nullopt, 4},
    {DataSet::kExternal, 5},
    {DataSet::kIngestion, 7},
    {std::nullopt, 7},
    {DataSet::kInhalationMono, 8},
    {DataSet::kInhalationIcrp, 9},
    {DataSet::kInhalationLogNormal, 10},
    {DataSet::kInhalationArbitrary, 12},
    {std::nullopt, 12},
    {DataSet::kIngestion30Day, 14},
    {std::nullopt, 14},
    {DataSet::kInhalation30DayMono, 15},
    {DataSet::kInhalation30DayIcrp, 16},
    {DataSet::kInhalation30DayLogNormal, 17},
    {DataSet::kInhalation30DayArbitrary, 19},
    {std::nullopt, 19},
    {DataSet::kRiskExternal, 20},
    {DataSet::kRiskIngestion, 21},
    {DataSet::kRiskInhalation, 2},
    {std::nullopt, 0},  // the empty last row: nothing changes
}};

// The external-only list: items 1, 2, 3, 4, 18, 19.
constexpr std::array<int, 6> kExternalOnlyItems = {1, 2, 3, 4, 18, 19};
constexpr std::array<MenuRow, 6> kExternalOnlyList = {{
    {std::nullopt, 2},
    {DataSet::kDecay, 4},
    {std::nullopt, 4},
    {DataSet::kExternal, 6},
    {std::nullopt, 6},
    {DataSet::kRiskExternal, 2},
}};

}  // namespace

std::vector<std::string> DataSetItems(std::string_view nuclide_name) {
  const std::string n = Trim(nuclide_name);
  const std::string t = "\t";
  return {" Nuclear Decay Data - ICRP 107",
          t + "Summary of " + n + " Emitted Radiations",
          "Equivalent and Effective Dose Coefficients",
          t + n + " External Dose Rate",
          t + n + " Ingestion Committed Dose",
          t + n + " Inhalation Committed Dose",
          t + t + "Mono dispersed",
          t + t + "Poly dispersed - ICRP AMAD",
          t + t + "Poly dispersed - User LogNormal",
          t + t + "Poly dispersed - Arbitrary",
          " 30-Day Absorbed Dose Coefficients",
          t + n + " Ingestion Dose",
          t + n + " Inhalation Dose",
          t + t + "Mono dispersed",
          t + t + "Poly dispersed - ICRP AMAD",
          t + t + "Poly dispersed - User LogNormal",
          t + t + "Poly dispersed - Arbitrary",
          " Mortality and Morbidity Risk Coefficients",
          t + n + " External Exposures",
          t + n + " Ingestion Intakes",
          t + n + " Inhalation (AMAD = 1 um) Intakes",
          ""};
}

namespace {

void ShowSelectionNotice(Console& console) {
  console.SetColors(kYellow, kBlue);
  console.MoveTo(42, 1);
  console.PrintLine(
      " Selected data sets will be displayed after processing all selections for this "
      "nuclide.");
  console.Print(" That is, after clicking the <Cancel> button.");
  console.SetColors(kBrightWhite, kBlue);
}

// The row text with the written mark: a "*" in the (otherwise empty) first tab column, which is
// four characters wide whatever it holds, so the columns stay where they are.
std::string Marked(const std::string& row) {
  std::string marked(kWrittenMark);
  marked += row;
  return marked;
}

std::string WriteFailureText(const std::string& report_path, int error, bool earlier_kept) {
  std::string text = " RADIKON cannot write the report file ";
  text += report_path;
  text += ": ";
  text += std::generic_category().message(error);
  text += ".\n";
  if (earlier_kept) {
    text += " The data sets written before are in ";
    text += report_path;
    text += ".\n";
  }
  text += " No more data sets are written for this nuclide now.";
  return text;
}

}  // namespace

RoundEnd SelectDataSets(Console& console, const DataRoot& root, const NuclideIndex& index,
                        std::string_view nuclide_name, const std::string& report_path) {
  const auto items = DataSetItems(nuclide_name);
  NuclideRecord record;
  index.FindNuclideRecord(nuclide_name, &record);
  console.SetColors(kBrightWhite, kBlue);
  // The status line says nothing while the list is up.
  const int start_row = console.Row();
  const int start_column = console.Column();
  ClearRows(console, 42, 42);
  console.MoveTo(start_row, start_column);
  console.EndLine();

  const bool external_only = record.IsExternalOnly();
  std::vector<std::string> rows;
  if (external_only) {
    for (const int item : kExternalOnlyItems) {
      rows.push_back(items[static_cast<std::size_t>(item - 1)]);
    }
    console.MoveTo(4, console.Column());
  } else {
    rows = items;
  }
  const auto menu = [&](int sel) -> const MenuRow* {
    if (external_only) {
      return sel >= 1 && sel <= 6 ? &kExternalOnlyList[static_cast<std::size_t>(sel - 1)] : nullptr;
    }
    return sel >= 1 && sel <= kItemCount ? &kFullList[static_cast<std::size_t>(sel - 1)] : nullptr;
  };
  const std::string title = "RADIKON " + Trim(nuclide_name) + " Dosimetric Data Sets";

  FileReportOutput output(ReportFilePath(root, report_path),
                          FileReportOutput::Folder::kMakeWhenMissing);
  DialogSizeStep size(console, root);
  const ReportContext ctx{root, console, output};
  ListBoxRequest request;
  request.heading = "Select Data Set(s) for Display, then Click Cancel to Display Data";
  request.column = 50;
  request.row = 2;
  request.highlight = 2;
  std::set<DataSet> written;
  bool first_selection = true;
  bool notice_shown = false;
  int sel = 0;
  do {
    const int r = console.Row();
    request.title = title;
    if (!written.empty()) request.title += " (* written)";
    request.rows.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const MenuRow* row = menu(static_cast<int>(i) + 1);
      const bool done = row != nullptr && row->set && written.count(*row->set) > 0;
      request.rows.push_back(done ? Marked(rows[i]) : rows[i]);
    }
    sel = console.ListBox(request).value_or(0);
    if (const MenuRow* row = menu(sel); row != nullptr && row->next_highlight != 0) {
      if (row->set) {
        if (console.Column() > 4) console.EndLine();
        // What an earlier data set left below the cursor (its dialog's questions and
        // warnings) goes, so that nothing of it shows under this one's.
        const int title_row = console.Row();
        ClearRows(console, title_row, kConsoleRows);
        if (notice_shown && title_row < 42) ShowSelectionNotice(console);
        console.MoveTo(title_row, 4);
        console.PrintLine(InfoOf(*row->set).console_title);
        const ReportStatus status = RunReport(*row->set, record, ctx, size);
        if (status == ReportStatus::kOutputFailed) {
          std::error_code ec;
          const bool kept = !written.empty() && std::filesystem::is_regular_file(output.Path(), ec);
          const int error = output.Error() != 0 ? output.Error() : EIO;
          console.MessageBox(WriteFailureText(ReportFileShownPath(root, report_path), error, kept),
                             "Report Not Written");
          console.Clear();
          return RoundEnd::kOutputFailed;
        }
        if (status == ReportStatus::kWritten) written.insert(*row->set);
      }
      request.highlight = row->next_highlight;
    }
    console.ShowCursor(true);
    if (first_selection) {
      ShowSelectionNotice(console);
      notice_shown = true;
      console.MoveTo(r, console.Column());
      first_selection = false;
    }
  } while (sel != 0);
  console.Clear();
  return RoundEnd::kCancelled;
}

}  // namespace radikon
