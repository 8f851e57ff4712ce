/*
 * Writes a computed decay run as text, CSV or JSON. Each writer collects text in a string and
 * hands it to the stream after every time, so no more than about one time's rows are held at once.
 * CSV and JSON share their column list and their row builder, so both carry the same values in the
 * same order; the text form is laid out separately, with units and aligned columns. The writers do
 * not test the stream, which is left to the caller.
 */
#include "decay_output.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/quantity_text.h"
#include "reports/value_output.h"

namespace radikon {

namespace {

constexpr std::string_view kActivityUnit = "Bq";
constexpr std::string_view kAirKermaRateUnit = "Gy/h";

// "24 h (86400 s)"; "0" alone.
std::string TimeHeading(const TimeSpan& time) {
  std::string text = "After ";
  text += time.text;
  // Time 0 needs no conversion to seconds, so the parentheses are left out.
  if (time.seconds != 0) {
    text += " (";
    text += ExactNumberText(time.seconds);
    text += " s)";
  }
  return text;
}

void AppendPadded(std::string_view text, std::size_t width, std::string& line) {
  line += text;
  // Columns line up by characters: the micro sign is two bytes but one character.
  std::size_t shown = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "5 µBq" has 6 bytes
  // but counts as 5, so a width of 12 adds 7 blanks. Text as wide as the column or wider is
  // neither cut nor padded.
  for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  if (shown < width) line.append(width - shown, ' ');
}

}  // namespace

void WriteDecayText(const DecayRun& run, std::ostream& out) {
  std::string text = "Decay of ";
  for (std::size_t i = 0; i < run.inventory.size(); ++i) {
    if (i > 0) text += ", ";
    text += run.inventory[i].nuclide;
    text += ' ';
    text += QuantityText(run.inventory[i].becquerel, kActivityUnit);
  }
  text += "\nICRP 107 decay data; air-kerma rate at 1 m from the index's air-kerma coefficient\n";
  // The column fits the longest name or its heading, whichever is longer, plus two blanks: with no
  // name over 7 characters it is 9 wide.
  std::size_t name_width = std::string_view("Nuclide").size();
  for (const DecayRunMember& m : run.members) name_width = std::max(name_width, m.nuclide.size());
  name_width += 2;
  constexpr std::size_t kActivityWidth = 12;
  // On the first pass `text` still holds the heading lines, so they go out with the first time's
  // table.
  for (std::size_t t = 0; t < run.times.size(); ++t) {
    text += '\n';
    text += TimeHeading(run.times[t]);
    text += "\n  ";
    AppendPadded("Nuclide", name_width, text);
    AppendPadded("Activity", kActivityWidth, text);
    text += "Air kerma at 1 m\n";
    for (std::size_t m = 0; m < run.members.size(); ++m) {
      text += "  ";
      AppendPadded(run.members[m].nuclide, name_width, text);
      // A stable member has no activity to show, so the word takes the place of both value
      // columns.
      if (run.members[m].stable) {
        text += "stable\n";
        continue;
      }
      AppendPadded(QuantityText(run.ActivityBq(t, m), kActivityUnit), kActivityWidth, text);
      text += QuantityText(run.AirKermaRateGyPerH(t, m), kAirKermaRateUnit);
      text += '\n';
    }
    text += "  ";
    AppendPadded("Total", name_width, text);
    AppendPadded(QuantityText(run.TotalActivityBq(t), kActivityUnit), kActivityWidth, text);
    text += QuantityText(run.TotalAirKermaRateGyPerH(t), kAirKermaRateUnit);
    text += '\n';
    out << text;
    text.clear();
  }
  // Adds something only if the run has no times; otherwise the loop has already written and
  // cleared everything.
  out << text;
}

const std::vector<std::string_view>& DecayCsvColumns() {
  namespace n = export_name;
  // The order here must match the order in which ForEachDecayRow fills a row, since the values
  // carry no names of their own. Being static, the list can be returned by reference.
  static const std::vector<std::string_view> columns = {
      n::kKind,   n::kTime,       n::kTimeS,        n::kNuclide,
      n::kStable, n::kActivityBq, n::kAirKermaRate, n::kNote};
  return columns;
}

namespace {

// Every row of the run, in order, handed to `each` one at a time.
template <typename Each>
void ForEachDecayRow(const DecayRun& run, std::size_t t, Each&& each) {
  // Covers the one time at index t, so callers loop over the times themselves. The members come
  // first, in the order of the run, and the total last.
  const TimeSpan& time = run.times[t];
  const auto row = [&](std::string_view kind, std::string_view nuclide, std::optional<bool> stable,
                       std::optional<double> activity, std::optional<double> rate) {
    // One call for each of the eight columns; a value that does not apply is still passed, as
    // nullopt or empty text, so that the later ones keep their places.
    ExportRow out;
    out.Text(kind);
    out.Text(time.text);
    out.Number(time.seconds);
    out.Text(nuclide);
    out.Flag(stable);
    out.Number(activity);
    out.Number(rate);
    out.Text({});  // ICRP 107 data as such
    each(out);
  };
  for (std::size_t m = 0; m < run.members.size(); ++m) {
    if (run.members[m].stable) {
      // Activity and rate are passed as absent, not as 0, so a stable member can be told from one
      // that has decayed away.
      row("member", run.members[m].nuclide, true, std::nullopt, std::nullopt);
      continue;
    }
    row("member", run.members[m].nuclide, false, run.ActivityBq(t, m),
        run.AirKermaRateGyPerH(t, m));
  }
  // The total belongs to no nuclide, so its name is empty and its stable flag is absent.
  row("total", {}, std::nullopt, run.TotalActivityBq(t), run.TotalAirKermaRateGyPerH(t));
}

}  // namespace

void WriteDecayCsv(const DecayRun& run, std::ostream& out) {
  std::string text;
  AppendCsvHeader(DecayCsvColumns(), text);
  for (std::size_t t = 0; t < run.times.size(); ++t) {
    ForEachDecayRow(run, t, [&](const ExportRow& row) { AppendCsvRecord(row, text); });
    out << text;
    text.clear();
  }
}

void WriteDecayJson(const DecayRun& run, const DecaySources& sources, std::ostream& out) {
  namespace n = export_name;
  using Json = nlohmann::ordered_json;
  Json inventory = Json::array();
  for (const DecayRunNuclide& nuclide : run.inventory) {
    Json given = Json::array();
    // Items for the same nuclide stay visible under "given": 1 GBq and 2 GBq of Mo-99 make one
    // entry of 3e9 Bq with two items.
    for (const InventoryItem& item : nuclide.items) {
      given.push_back({{n::kWhere, item.where},
                       {n::kActivity, item.activity},
                       {n::kActivityBq, item.becquerel}});
    }
    inventory.push_back(
        {{n::kNuclide, nuclide.nuclide}, {n::kActivityBq, nuclide.becquerel}, {"given", given}});
  }
  Json times = Json::array();
  // Each inner list is made of pairs that begin with a string, which nlohmann::json turns into an
  // object and not an array.
  for (const TimeSpan& t : run.times) times.push_back({{n::kTime, t.text}, {n::kTimeS, t.seconds}});
  Json inputs = Json::object();
  inputs["source"] = sources.inventory;
  inputs["inventory"] = std::move(inventory);
  inputs["times"] = std::move(times);

  std::string text;
  // The writer appends to `text` by reference, so `text` must outlive it and may be emptied
  // between rows.
  JsonExportWriter json(text);
  // The calls follow the order of the document: inputs, then the column names and rows, then the
  // provenance; End closes what Begin opened.
  json.Begin("radikon-decay");
  json.Member(n::kInputs, inputs);
  json.BeginValues(DecayCsvColumns());
  for (std::size_t t = 0; t < run.times.size(); ++t) {
    ForEachDecayRow(run, t, [&](const ExportRow& row) { json.Row(row); });
    out << text;
    text.clear();
  }
  json.EndValues();
  json.WriteProvenance(sources.provenance);
  json.End();
  // Sends what came after the last row: the end of the values, the provenance and the closing of
  // the document.
  out << text;
}

}  // namespace radikon
