#include "app/data_set_menu.h"

#include <array>
#include <optional>

#include "app/data_sets.h"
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

void SelectDataSets(Console& console, const DataRoot& root, const NuclideIndex& index,
                            std::string_view nuclide_name, const std::string& report_path) {
  const auto items = DataSetItems(nuclide_name);
  NuclideRecord record;
  index.FindNuclideRecord(nuclide_name, &record);
  console.SetColors(kBrightWhite, kBlue);
  console.EndLine();

  const bool external_only = record.IsExternalOnly();
  ListBoxRequest request;
  request.heading = "Select Data Set(s) for Display, then Click Cancel to Display Data";
  request.title = "RADIKON " + Trim(nuclide_name) + " Dosimetric Data Sets";
  request.column = 50;
  request.row = 2;
  if (external_only) {
    for (const int item : kExternalOnlyItems) {
      request.rows.push_back(items[static_cast<std::size_t>(item - 1)]);
    }
    console.MoveTo(4, console.Column());
  } else {
    request.rows = items;
  }
  const auto menu = [&](int sel) -> const MenuRow* {
    if (external_only) {
      return sel >= 1 && sel <= 6 ? &kExternalOnlyList[static_cast<std::size_t>(sel - 1)] : nullptr;
    }
    return sel >= 1 && sel <= kItemCount ? &kFullList[static_cast<std::size_t>(sel - 1)] : nullptr;
  };

  FileReportOutput output(root.Path() / report_path);
  DialogSizeStep size(console, root);
  const ReportContext ctx{root, console, output};
  request.highlight = 2;
  bool first_selection = true;
  int sel = 0;
  do {
    const int r = console.Row();
    sel = console.ListBox(request).value_or(0);
    if (const MenuRow* row = menu(sel); row != nullptr && row->next_highlight != 0) {
      if (row->set) {
        if (console.Column() > 4) console.EndLine();
        console.MoveTo(console.Row(), 4);
        console.PrintLine(InfoOf(*row->set).console_title);
        RunReport(*row->set, record, ctx, size);
      }
      request.highlight = row->next_highlight;
    }
    console.ShowCursor(true);
    if (first_selection) {
      console.SetColors(kYellow, kBlue);
      console.MoveTo(42, 1);
      console.PrintLine(
          " Selected data sets will be displayed after processing all selections for this "
          "nuclide.");
      console.Print(" That is, after clicking the <Cancel> button.");
      console.SetColors(kBrightWhite, kBlue);
      console.MoveTo(r, console.Column());
      first_selection = false;
    }
  } while (sel != 0);
  console.Clear();
}

}  // namespace radikon
