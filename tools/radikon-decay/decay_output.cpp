#include "decay_output.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/quantity_text.h"
#include "model/icrp107.h"
#include "reports/value_output.h"

namespace radikon {

namespace {

constexpr std::string_view kActivityUnit = "Bq";
constexpr std::string_view kAirKermaRateUnit = "Gy/h";

// "24 h (86400 s)"; "0" alone.
std::string TimeHeading(const TimeSpan& time) {
  std::string text = "After ";
  text += time.text;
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
  std::size_t name_width = std::string_view("Nuclide").size();
  for (const DecayRunMember& m : run.members) name_width = std::max(name_width, m.nuclide.size());
  name_width += 2;
  constexpr std::size_t kActivityWidth = 12;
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
  out << text;
}

const std::vector<std::string>& DecayCsvColumns() {
  static const std::vector<std::string> columns = {
      "time", "time_s", "nuclide", "stable", "activity_Bq", "air_kerma_rate_Gy_per_h"};
  return columns;
}

void WriteDecayCsv(const DecayRun& run, std::ostream& out) {
  std::string text;
  for (const std::string& column : DecayCsvColumns()) {
    if (!text.empty()) text += ',';
    text += column;
  }
  text += '\n';
  const auto row = [&](const TimeSpan& time, std::string_view nuclide, std::string_view stable,
                       const double* activity, const double* rate) {
    AppendCsvField(time.text, text);
    text += ',';
    AppendShortest(time.seconds, text);
    text += ',';
    AppendCsvField(nuclide, text);
    text += ',';
    text += stable;
    text += ',';
    if (activity) AppendShortest(*activity, text);
    text += ',';
    if (rate) AppendShortest(*rate, text);
    text += '\n';
  };
  for (std::size_t t = 0; t < run.times.size(); ++t) {
    for (std::size_t m = 0; m < run.members.size(); ++m) {
      if (run.members[m].stable) {
        row(run.times[t], run.members[m].nuclide, "true", nullptr, nullptr);
        continue;
      }
      const double activity = run.ActivityBq(t, m);
      const double rate = run.AirKermaRateGyPerH(t, m);
      row(run.times[t], run.members[m].nuclide, "false", &activity, &rate);
    }
    const double activity = run.TotalActivityBq(t);
    const double rate = run.TotalAirKermaRateGyPerH(t);
    row(run.times[t], "total", "", &activity, &rate);
    out << text;
    text.clear();
  }
}

void WriteDecayJson(const DecayRun& run, const DecaySources& sources, std::ostream& out) {
  using Json = nlohmann::ordered_json;
  Json inventory = Json::array();
  for (const DecayRunNuclide& n : run.inventory) {
    Json given = Json::array();
    for (const InventoryItem& item : n.items) {
      given.push_back(
          {{"activity", item.activity}, {"activity_Bq", item.becquerel}, {"where", item.where}});
    }
    inventory.push_back({{"nuclide", n.nuclide}, {"activity_Bq", n.becquerel}, {"given", given}});
  }
  Json times = Json::array();
  for (const TimeSpan& t : run.times) times.push_back({{"time", t.text}, {"time_s", t.seconds}});
  Json files = Json::array();
  const std::vector<std::string> names = Icrp107FileNames();
  for (std::size_t f = 0; f < names.size(); ++f) {
    // The index is read; the other files are only checked to be there.
    files.push_back({{"file", names[f]}, {"read", f == 0}});
  }
  Json values = Json::array();
  for (std::size_t t = 0; t < run.times.size(); ++t) {
    Json members = Json::array();
    for (std::size_t m = 0; m < run.members.size(); ++m) {
      Json member = {{"nuclide", run.members[m].nuclide}, {"stable", run.members[m].stable}};
      if (!run.members[m].stable) {
        member["activity_Bq"] = run.ActivityBq(t, m);
        member["air_kerma_rate_Gy_per_h"] = run.AirKermaRateGyPerH(t, m);
      }
      members.push_back(std::move(member));
    }
    values.push_back({{"time", run.times[t].text},
                      {"time_s", run.times[t].seconds},
                      {"members", std::move(members)},
                      {"total",
                       {{"activity_Bq", run.TotalActivityBq(t)},
                        {"air_kerma_rate_Gy_per_h", run.TotalAirKermaRateGyPerH(t)}}}});
  }
  const Json document = {
      {"inputs", {{"source", sources.inventory}, {"inventory", inventory}, {"times", times}}},
      {"provenance",
       {{"program", sources.program},
        {"version", sources.version},
        {"data_root", sources.data_root},
        {"files", files}}},
      {"values", std::move(values)}};
  out << document.dump(1) << '\n';
}

}  // namespace radikon
