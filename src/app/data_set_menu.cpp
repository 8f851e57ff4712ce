#include "app/data_set_menu.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "app/data_set_plot.h"
#include "app/report_file_name.h"
#include "data/text_clean.h"
#include "inhalation/data_set_reports.h"
#include "inhalation/size_step.h"
#include "reports/report_output.h"

namespace radikon {

namespace {

constexpr int kItemCount = 22;

// The data set of each item of the full list; none for headings and the empty last row.
constexpr std::array<std::optional<DataSet>, kItemCount> kItemSets = {{
    std::nullopt,
    DataSet::kDecay,
    std::nullopt,
    DataSet::kExternal,
    DataSet::kIngestion,
    std::nullopt,
    DataSet::kInhalationMono,
    DataSet::kInhalationIcrp,
    DataSet::kInhalationLogNormal,
    DataSet::kInhalationArbitrary,
    std::nullopt,
    DataSet::kIngestion30Day,
    std::nullopt,
    DataSet::kInhalation30DayMono,
    DataSet::kInhalation30DayIcrp,
    DataSet::kInhalation30DayLogNormal,
    DataSet::kInhalation30DayArbitrary,
    std::nullopt,
    DataSet::kRiskExternal,
    DataSet::kRiskIngestion,
    DataSet::kRiskInhalation,
    std::nullopt,  // the empty last row
}};

// A heading and the items it stands over (1-based, inclusive).
struct Heading {
  int item, first, last;
};
constexpr std::array<Heading, 6> kHeadings = {
    {{1, 2, 2}, {3, 4, 10}, {6, 7, 10}, {11, 12, 17}, {13, 14, 17}, {18, 19, 21}}};

}  // namespace

std::vector<DataSetMenuRow> DataSetMenu(const NuclideRecord& record) {
  std::array<bool, kItemCount + 1> offered{};  // by item, from 1
  for (int item = 1; item <= kItemCount; ++item) {
    const auto& set = kItemSets[static_cast<std::size_t>(item - 1)];
    offered[static_cast<std::size_t>(item)] = set && IsOffered(record, *set);
  }
  const bool everything = std::all_of(kItemSets.begin(), kItemSets.end(), [&](const auto& set) {
    return !set || IsOffered(record, *set);
  });
  std::vector<DataSetMenuRow> rows;
  for (int item = 1; item <= kItemCount; ++item) {
    const auto& set = kItemSets[static_cast<std::size_t>(item - 1)];
    bool shown = offered[static_cast<std::size_t>(item)];
    if (!set) {
      // A heading shows when something under it does; the empty last row with the full list.
      shown = item == kItemCount && everything;
      for (const Heading& heading : kHeadings) {
        if (heading.item != item) continue;
        for (int under = heading.first; under <= heading.last; ++under) {
          shown = shown || offered[static_cast<std::size_t>(under)];
        }
      }
    }
    if (shown) rows.push_back({item, set, 0});
  }
  // Each row highlights the next data set after it, the last one the first; the empty row keeps
  // the highlight where it is.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].item == kItemCount) continue;
    for (std::size_t step = 1; step <= rows.size(); ++step) {
      const std::size_t next = (r + step) % rows.size();
      if (rows[next].set) {
        rows[r].next_highlight = static_cast<int>(next) + 1;
        break;
      }
    }
  }
  return rows;
}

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

  // The items the nuclide has data for, under their headings.
  const std::vector<DataSetMenuRow> shown = DataSetMenu(record);
  std::vector<std::string> rows;
  for (const DataSetMenuRow& row : shown) {
    rows.push_back(items[static_cast<std::size_t>(row.item - 1)]);
  }
  if (shown.size() < static_cast<std::size_t>(kItemCount)) console.MoveTo(4, console.Column());
  const auto menu = [&](int sel) -> const DataSetMenuRow* {
    return sel >= 1 && sel <= static_cast<int>(shown.size())
               ? &shown[static_cast<std::size_t>(sel - 1)]
               : nullptr;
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
  request.action_keys = {kPlotKey, kPlotKey - 'a' + 'A'};
  request.key_hint = kPlotKeyHint;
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
      const DataSetMenuRow* row = menu(static_cast<int>(i) + 1);
      const bool done = row != nullptr && row->set && written.count(*row->set) > 0;
      request.rows.push_back(done ? Marked(rows[i]) : rows[i]);
    }
    const ListBoxAnswer answer = console.ChooseInListBox(request);
    sel = answer.row.value_or(0);
    if (answer.key != 0) {
      // The plot of the highlighted row; the list comes back with the same row highlighted.
      if (const DataSetMenuRow* row = menu(sel); row != nullptr) {
        if (row->set) {
          ShowDataSetPlot(console, root, index, *row->set, nuclide_name, size.LastSg());
        } else {
          console.MessageBox(" A heading has no plot: highlight a data set below it.", "No Plot");
        }
        request.highlight = sel;
      }
      continue;
    }
    if (const DataSetMenuRow* row = menu(sel); row != nullptr && row->next_highlight != 0) {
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
        // On a terminal smaller than the console the list box covers nearly all of it, and what
        // this data set left on the screen (its title, its dialog, its warnings) would show only
        // as cut pieces beside the box: it goes, and the next title starts where this one did.
        if (const ViewSize view = console.View();
            view.rows < kConsoleRows || view.columns < kConsoleColumns) {
          ClearRows(console, title_row, kConsoleRows);
          console.MoveTo(title_row, 1);
        }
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
