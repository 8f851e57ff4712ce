/*
 * Turns a user's list of nuclides and activities, given as command-line words or as CSV text, into
 * InventoryItem values. Both readers stop at the first problem, put its text in *problem and
 * return nothing, so a caller gets the whole list or none of it. They share the check of the
 * nuclide's name and leave the number with its unit to ParseActivity. Neither looks a name up nor
 * merges repeated ones; ComputeDecayRun does both.
 */
#include "decay/decay_inventory.h"

#include <algorithm>
#include <array>

#include "data/ascii.h"
#include "data/csv_reader.h"
#include "data/shown_value.h"
#include "model/activity_units.h"

namespace radikon {

namespace {

// The order is relied on: InventoryOfCsv reads the name as field(0) and the activity as field(1).
// The entries must stay lower case, because header cells are lowered before they are compared with
// them.
constexpr std::array<std::string_view, 2> kColumns = {"nuclide", "activity"};

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += ShownValue(text);
  quoted += '\'';
  return quoted;
}

std::string CellProblem(int line, std::string_view column, std::string_view what) {
  std::string problem = "line " + std::to_string(line) + ", column '";
  problem += column;
  problem += "': ";
  problem += what;
  return problem;
}

// The name of a nuclide: not empty, and every character one that shows.
std::string NameProblem(std::string_view name) {
  if (name.empty()) return "no nuclide named";
  if (const auto hidden = HiddenCharacterProblem(name); !hidden.empty()) {
    return "the nuclide " + Quoted(name) + " " + std::string(hidden);
  }
  // An empty result means the name is accepted; both readers test for that.
  return {};
}

}  // namespace

std::optional<std::vector<InventoryItem>> InventoryOfWords(std::span<const std::string> words,
                                                           std::string* problem) {
  std::vector<InventoryItem> items;
  for (const std::string& word : words) {
    // The split is at the first '=', so any later one stays in the activity text: "Cs-137=1=kBq"
    // hands "1=kBq" to ParseActivity. A word that starts with '=' gives an empty name, which
    // NameProblem refuses.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      *problem = Quoted(word) + " is not NUCLIDE=ACTIVITY (such as Cs-137=10kBq)";
      return std::nullopt;
    }
    InventoryItem item;
    item.nuclide = TrimmedField(std::string_view(word).substr(0, equals));
    item.where = "command line";
    if (std::string why = NameProblem(item.nuclide); !why.empty()) {
      *problem = why + " in " + Quoted(word);
      return std::nullopt;
    }
    // ParseActivity gets the caller's `problem` directly, so its own words are what the user sees.
    const auto activity = ParseActivity(std::string_view(word).substr(equals + 1), problem);
    if (!activity) return std::nullopt;
    item.activity = activity->text;
    item.becquerel = activity->becquerel;
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<std::vector<InventoryItem>> InventoryOfCsv(std::string_view text,
                                                         std::string* problem) {
  CsvTableReader reader(text);
  CsvRecord record;
  CsvProblem bad;
  // Where each column of kColumns is, from the header row.
  std::array<std::size_t, kColumns.size()> at{};
  bool have_header = false;
  std::vector<InventoryItem> items;
  // Next returns false at the end of the text and also on a row it refuses; `bad` tells the two
  // apart after the loop.
  while (reader.Next(&record, &bad)) {
    // Rows whose cells are all blank, such as ";;", are passed over before the header as well as
    // between the data rows.
    if (std::all_of(record.fields.begin(), record.fields.end(),
                    [](const std::string& f) { return TrimmedField(f).empty(); })) {
      continue;
    }
    if (!have_header) {
      // The first row that is not blank is the header. A header "Activity;Nuclide" gives at = {1,
      // 0}, so field(0) later reads the second cell of each row.
      std::array<bool, kColumns.size()> found{};
      for (std::size_t f = 0; f < record.fields.size(); ++f) {
        const std::string name = AsciiLower(TrimmedField(record.fields[f]));
        // A header cell without a name is tolerated, and the cells below it are not read.
        if (name.empty()) continue;
        const auto column = std::find(kColumns.begin(), kColumns.end(), name);
        if (column == kColumns.end()) {
          *problem = "line " + std::to_string(record.line) + ": unknown column " +
                     Quoted(TrimmedField(record.fields[f])) + " (the columns are nuclide and " +
                     "activity)";
          return std::nullopt;
        }
        const auto c = static_cast<std::size_t>(column - kColumns.begin());
        if (found[c]) {
          *problem = "line " + std::to_string(record.line) + ": the column '" +
                     std::string(*column) + "' is named twice";
          return std::nullopt;
        }
        found[c] = true;
        at[c] = f;
      }
      for (std::size_t c = 0; c < kColumns.size(); ++c) {
        if (!found[c]) {
          *problem = "line " + std::to_string(record.line) + ": the header row has no column '" +
                     std::string(kColumns[c]) + "' (it names the columns nuclide and activity)";
          return std::nullopt;
        }
      }
      have_header = true;
      continue;
    }
    const auto field = [&](std::size_t c) {
      // The bounds check keeps a row shorter than the header's positions from being read past its
      // end; the missing cell counts as empty.
      return at[c] < record.fields.size() ? TrimmedField(record.fields[at[c]]) : std::string();
    };
    InventoryItem item;
    item.where = "line " + std::to_string(record.line);
    item.nuclide = field(0);
    if (std::string why = NameProblem(item.nuclide); !why.empty()) {
      *problem = CellProblem(record.line, kColumns[0], why);
      return std::nullopt;
    }
    std::string why;
    // The activity is rewritten with a decimal point first, since how a comma is read depends on
    // the dialect the reader found in this table.
    const auto written = DecimalPointField(field(1), reader.Dialect(), &why);
    if (!written) {
      *problem = CellProblem(record.line, kColumns[1], why);
      return std::nullopt;
    }
    const auto activity = ParseActivity(*written, &why);
    if (!activity) {
      *problem = CellProblem(record.line, kColumns[1], why);
      return std::nullopt;
    }
    item.activity = activity->text;
    item.becquerel = activity->becquerel;
    items.push_back(std::move(item));
  }
  // This has to come before `items` is looked at: a row refused midway leaves the earlier items in
  // place, and they must not be returned as the whole inventory.
  if (!bad.what.empty()) {
    *problem = "line " + std::to_string(bad.line) + ": " + bad.what;
    return std::nullopt;
  }
  if (items.empty()) {
    *problem = have_header ? "the file lists no nuclide" : "the file is empty";
    return std::nullopt;
  }
  return items;
}

}  // namespace radikon
