/*
 * Checks the decay data of the sample against the ICRP 107 index, nuclides.csv. The tests parse
 * that index with a small reader of their own, so a mistake in the generator's reader cannot hide
 * itself by appearing on both sides. CheckSummary turns the lines of a summary back into facts and
 * collects each disagreement in a Check, and one test feeds it altered summaries to show that it
 * notices. The remaining tests hold the generator's embedded copy, its parser, its summary text
 * and the emissions derived for the dose model to the same source.
 */
#include "sample-data/decay_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/nuclide_index.h"
#include "data/record_file.h"
#include "fixture/fixture_root.h"
#include "sample-data/icrp107_files.h"
#include "sample-data/sample_nuclides.h"

namespace radikon::sample {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = RADIKON_SOURCE_DIR;
const fs::path kIcrp107 = kSource / "tools" / "sample-data" / "icrp107";
const fs::path kSample = kSource / "sample";

// ---- The index as the test reads it, apart from the generator's reader ----

// One row of nuclides.csv: its fields by column name.
using CsvRow = std::map<std::string, std::string>;

// Cuts at each separator and keeps empty fields, which the index uses for absent daughters. Quotes
// have no special meaning, so no field may contain the separator. An empty line gives no parts.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline yields nothing after a final separator, so "a,b," would come out as two parts. The
  // empty third part is added here to keep the field count true.
  if (!line.empty() && line.back() == separator) parts.emplace_back();
  return parts;
}

// Reads the header, then stores each row under its nuclide name. Only LF ends a line here: a CR
// left in the text would become part of the last column's name, and looking that column up with
// at() would throw.
std::map<std::string, CsvRow> ReadCsv(const fs::path& path) {
  std::istringstream in(testing::ReadFile(path));
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = Split(line, ',');
  std::map<std::string, CsvRow> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = Split(line, ',');
    // Equal counts are what makes fields[i] valid for each header column below. An odd line is
    // reported and dropped, and reading goes on.
    if (fields.size() != header.size()) {
      ADD_FAILURE() << "odd line in the index: " << line;
      continue;
    }
    CsvRow row;
    for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = fields[i];
    // A repeated nuclide would replace the earlier row and leave the table one short, which the
    // size checks against 1252 would show.
    rows[row["nuclide"]] = row;
  }
  return rows;
}

// Parsed on first use and kept for the rest of the run, so references to its rows stay valid
// between calls. A malformed line is reported in whichever test asks first.
const std::map<std::string, CsvRow>& Table() {
  static const std::map<std::string, CsvRow> table = ReadCsv(kIcrp107 / "nuclides.csv");
  return table;
}

// ---- A summary against the table ----

struct Check {
  // One message for each disagreement; an empty list means the summary passed.
  std::vector<std::string> problems;
  // Comparisons made, whether they agreed or not. It shows how much was really looked at, since an
  // empty problem list alone could also mean that nothing was compared.
  int facts = 0;

  // A number is stated as the table writes it, not rounded again: its text is compared.
  void Number(const std::string& what, const std::string& stated, const std::string& table) {
    Text(what, stated, table);
  }
  // Compares characters, not values, so 30.17 against 30.1671 is a problem, and so would be 1.0
  // against 1.
  void Text(const std::string& what, const std::string& stated, const std::string& table) {
    ++facts;
    if (stated != table)
      problems.push_back(what + " is \"" + stated + "\", ICRP 107 has \"" + table + "\"");
  }
};

// Where `text` starts in `line`, as a column from 0; npos when it is not there.
std::size_t ColumnOf(const std::string& line, const std::string& text) {
  return line.find(text);
}

// Every line of the summary is parsed back and every fact it states compared with the row of
// ICRP 107; a line that states nothing the checker knows is a problem too, and so is a number
// that does not stand in the column of its heading.
void CheckSummary(const std::string& name, const std::vector<std::string>& lines, Check* check) {
  // Without a row there is nothing to compare with, so an unknown name gives one problem and ends
  // the check.
  const auto found = Table().find(name);
  if (found == Table().end()) {
    check->problems.push_back(name + " is not an ICRP 107 nuclide");
    return;
  }
  const CsvRow& row = found->second;
  const std::string indent(9, ' ');
  // Used with regex_match, which must cover the whole line, so trailing text is a mismatch.
  // "Cs-137   T1/2 = 30.1671 y   Decay mode: B-" yields the name, 30.1671, y and B-.
  const std::regex head(R"((\S+) +T1/2 = (\S+) (\S+)   Decay modes?: ([A-Z+\-, ]+))");
  // The indent is part of the pattern, so a daughter line shifted sideways is not recognised and
  // ends up as a problem.
  const std::regex daughter(R"( {9}(\S+) +(\S+) +(radioactive|stable|spontaneous fission))");
  const std::regex energy_head(
      R"( {9}Mean energy per decay \(MeV\) +Air kerma \(Gy m2/\(Bq s\)\))");
  const std::regex alpha(R"( {9}alpha +(\S+) +rate constant +(\S+))");
  const std::regex electrons(R"( {9}electrons +(\S+) +coefficient +(\S+))");
  const std::regex photons(R"( {9}photons +(\S+))");

  // Collected in column order with empty slots left out. The summary must list the daughters in
  // this same order.
  std::vector<std::pair<std::string, std::string>> daughters;  // name, branching
  for (int k = 1; k <= 4; ++k) {
    const std::string d = row.at("daughter_" + std::to_string(k));
    if (!d.empty()) daughters.emplace_back(d, row.at("branching_" + std::to_string(k)));
  }
  // Index of the next daughter expected. It moves on by one for each daughter line and must reach
  // the size of the list by the end.
  std::size_t next_daughter = 0;
  // While this is npos, the daughter heading has not been seen and daughter lines are not
  // accepted.
  std::size_t branching_column = std::string::npos;
  bool source_seen = false, energy_seen = false;
  // Counts the energy lines accepted so far, which fixes their order: 0 admits alpha, 1 electrons
  // and 2 photons.
  int energy_lines = 0;
  // The energy and kerma value columns have no heading directly above their first digit, so the
  // first number found sets each and later ones must agree with it.
  std::size_t energy_column = std::string::npos, kerma_column = std::string::npos,
              kerma_value_column = std::string::npos;
  // A number of a table must start in the column its heading's number column starts in.
  const auto in_column = [&](const std::string& line, const std::string& number,
                             std::size_t* column, std::size_t from) {
    // The search starts after the label, because a short number such as 1 could otherwise be found
    // inside a name like Ba-137m.
    const std::size_t at = line.find(number, from);
    if (*column == std::string::npos) *column = at;
    if (at != *column) check->problems.push_back("a number out of its column: " + line);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The emission lines follow the index facts; sample_emission_summary_test checks them.
    if (i > 0 && line.starts_with(indent + "Emission")) break;
    std::smatch m;
    if (line.size() > kDecaySummaryWidth) check->problems.push_back("too long: " + line);
    if (i == 0) {
      if (!std::regex_match(line, m, head)) {
        // Only the facts of this line are given up; the remaining lines are still checked.
        check->problems.push_back("first line: " + line);
        continue;
      }
      check->Text("the name", m[1], name);
      check->Number("the half-life", m[2], row.at("half_life"));
      check->Text("the half-life unit", m[3], row.at("half_life_unit"));
      std::string modes = m[4];
      std::string table_modes = row.at("decay_modes");
      // The two sides separate the codes differently: the summary writes "B-, A, EC, SF" where the
      // table has "B-A ECSF". Without blanks and commas both become "B-AECSF".
      std::erase(modes, ' ');
      std::erase(modes, ',');
      std::erase(table_modes, ' ');
      check->Text("the decay modes", modes, table_modes);
      continue;
    }
    // The branches from here on act as a small state machine: each accepts its line only at the
    // right point. A second source line or a heading out of turn falls through to the last branch
    // and is reported.
    if (line == indent + "Decay data of ICRP Publication 107" && !source_seen) {
      source_seen = true;
    } else if (line.starts_with(indent + "Daughter ") && branching_column == std::string::npos &&
               !daughters.empty()) {
      // For Cs-137 the heading word starts at column 20, and so must 0.94399 and 0.056005 below
      // it.
      branching_column = ColumnOf(line, "Branching");
    } else if (std::regex_match(line, m, daughter) && branching_column != std::string::npos &&
               !energy_seen) {
      // Stops an extra daughter before the list is indexed past its end.
      if (next_daughter >= daughters.size()) {
        check->problems.push_back("a daughter ICRP 107 does not list: " + line);
        continue;
      }
      const auto& [d, branching] = daughters[next_daughter++];
      const std::string what = name + " -> " + d;
      check->Text(what, m[1], d);
      check->Number(what + " branching", m[2], branching);
      // The search begins after the daughter's name, at column 16 for Ba-137m (9 for the indent
      // and 7 for the name).
      in_column(line, m[2], &branching_column, indent.size() + m[1].str().size());
      // The expected word is derived from the table: SF is fission, a daughter with a row of its
      // own is radioactive, and any other is stable. For Cs-137 this makes Ba-137m radioactive and
      // Ba-137 stable.
      check->Text(
          what + " radioactive, stable or fission", m[3],
          d == "SF" ? "spontaneous fission" : (Table().contains(d) ? "radioactive" : "stable"));
    } else if (std::regex_match(line, energy_head) && !energy_seen) {
      energy_seen = true;
      // Must be set before the energy lines are read, since their kerma labels and values are
      // located from it. It is column 41 in the Cs-137 summary.
      kerma_column = ColumnOf(line, "Air kerma");
    } else if (energy_seen && energy_lines == 0 && std::regex_match(line, m, alpha)) {
      ++energy_lines;
      check->Number("the alpha energy", m[1], row.at("alpha_energy_MeV"));
      check->Number("the air-kerma rate constant", m[2],
                    row.at("air_kerma_rate_constant_Gy_m2_per_Bq_s"));
      // The 5 is the length of "alpha"; the electron and photon lines skip 9 and 7 for theirs. In
      // the Cs-137 summary all three energies start at column 22.
      in_column(line, m[1], &energy_column, indent.size() + 5);
      // Skips the 13 characters of "rate constant" so that the value after the label is found.
      // This sets the kerma value column, column 57 for Cs-137, which the electron line must then
      // meet.
      in_column(line, m[2], &kerma_value_column, kerma_column + 13);
      // The label itself must also start exactly under the "Air kerma" heading.
      if (ColumnOf(line, "rate constant") != kerma_column) {
        check->problems.push_back("the air kerma out of its column: " + line);
      }
    } else if (energy_lines == 1 && std::regex_match(line, m, electrons)) {
      ++energy_lines;
      check->Number("the electron energy", m[1], row.at("electron_energy_MeV"));
      check->Number("the air-kerma coefficient", m[2],
                    row.at("air_kerma_coefficient_Gy_m2_per_Bq_s"));
      in_column(line, m[1], &energy_column, indent.size() + 9);
      // "coefficient" has 11 characters where "rate constant" has 13, yet the value must land in
      // the same column as on the alpha line.
      in_column(line, m[2], &kerma_value_column, kerma_column + 11);
      if (ColumnOf(line, "coefficient") != kerma_column) {
        check->problems.push_back("the air kerma out of its column: " + line);
      }
    } else if (energy_lines == 2 && std::regex_match(line, m, photons)) {
      ++energy_lines;
      check->Number("the photon energy", m[1], row.at("photon_energy_MeV"));
      in_column(line, m[1], &energy_column, indent.size() + 7);
    } else if (!(daughters.empty() && line == indent + "No daughter listed")) {
      // Reached by each line that was not recognised in its place. "No daughter listed" is let
      // through only when the table has no daughter for this nuclide.
      check->problems.push_back("a line the table does not hold: " + line);
    }
  }
  // The loop judges only lines that are there. These last checks find what was left out: the
  // source, a daughter, or part of the energy block.
  if (!source_seen) check->problems.push_back("no source");
  if (next_daughter != daughters.size()) check->problems.push_back("daughters left out");
  if (!energy_seen || energy_lines != 3) {
    check->problems.push_back("no energies per decay and air kerma");
  }
}

// Puts each problem on an indented line of its own for the failure message; an empty list gives an
// empty text.
std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const auto& p : problems) text += "\n  " + p;
  return text;
}

// Every summary stored in the sample, found through the index as the decay report finds it,
// states ICRP 107's facts and nothing else; so do the index's own fields and the nuclide list
// of Nuclides.TXT.
TEST(SampleDecayData, EverySummaryOfTheSampleStatesTheFactsOfIcrp107) {
  std::string err;
  const auto index = NuclideIndex::Open(kSample / "DATA" / "RADIKON.NDX", &err);
  ASSERT_TRUE(index) << err;
  // The summaries are fixed-length records, so the length has to match the one the generator used
  // or each line would be cut in the wrong place.
  const auto decay =
      RecordFile::Open(kSample / "DATA" / "I107SUM.DEC", kDecayFile.record_length, &err);
  ASSERT_TRUE(decay) << err;
  const std::string nuclides_txt = testing::ReadFile(kSample / "DATA" / "Nuclides.TXT");
  Check check;
  const auto records = index->AllRecords();
  EXPECT_EQ(records.size(), 1252u);  // every nuclide of ICRP 107
  for (const NuclideRecord& r : records) {
    const std::string name = TrimmedNuclideName(r.NuclideName);
    std::vector<std::string> lines;
    for (int i = 0; i < r.DecayLineCount; ++i) {
      // A nuclide's lines are consecutive records starting at DecayRec. The last two bytes of a
      // record are its line end and are not part of the text.
      std::string line = FieldText(decay->Read(r.DecayRec + i), 0, kDecayFile.record_length - 2);
      // Removes the padding that fills the record. For an all-blank line find_last_not_of gives
      // npos, and npos + 1 wraps to 0, so the whole line is erased as intended.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    CheckSummary(name, lines, &check);
    // CheckSummary has already reported the unknown name, and at() below would throw for it.
    if (!Table().contains(name)) continue;
    const CsvRow& row = Table().at(name);
    // The index: half-life in the info field, chain flag.
    check.Text(name + " index half-life", TrimmedNuclideName(r.InfoText),
               row.at("half_life") + " " + row.at("half_life_unit"));
    bool chain = false;
    // The chain flag is set when at least one daughter has a row of its own. Empty slots and
    // stable daughters have none, so Cs-137 is a parent because of Ba-137m and not because of
    // Ba-137.
    for (int k = 1; k <= 4; ++k) chain |= Table().contains(row.at("daughter_" + std::to_string(k)));
    check.Text(name + " chain flag", r.ChainFlag, chain ? " Y" : " N");
    // Nuclides.TXT: name, half-life, modes and chain on one line of the list.
    const std::regex listed("\r\n" + name + R"( +(\S+) (\S+) +([A-Z+\- ]+?) +(yes|no) +)");
    std::smatch m;
    if (!std::regex_search(nuclides_txt, m, listed)) {
      check.problems.push_back(name + " is missing from Nuclides.TXT");
      continue;
    }
    check.Number(name + " Nuclides.TXT half-life", m[1], row.at("half_life"));
    check.Text(name + " Nuclides.TXT unit", m[2], row.at("half_life_unit"));
    std::string modes = m[3], table_modes = row.at("decay_modes");
    std::erase(modes, ' ');
    std::erase(table_modes, ' ');
    check.Text(name + " Nuclides.TXT modes", modes, table_modes);
    check.Text(name + " Nuclides.TXT chain", m[4], chain ? "yes" : "no");
  }
  // All nuclides are checked before anything is reported, so one run shows every disagreement
  // together.
  EXPECT_TRUE(check.problems.empty())
      << check.problems.size() << " problems:" << Joined(check.problems);
  std::cout << "ICRP 107 facts compared with the sample: " << check.facts << "\n";
  // Also stored with the test result, so a drop in the number of facts can be seen in the XML
  // report.
  RecordProperty("icrp107_facts_compared", check.facts);
}

// The checker above finds a wrong or an extra fact: each altered summary of Cs-137 fails.
TEST(SampleDecayData, AWrongOrExtraFactInASummaryIsFound) {
  const std::vector<std::string> right = DecaySummaryLines(*FindDecayNuclide("Cs-137"));
  {
    // The unaltered summary has to pass first. If it did not, the failures expected below would
    // prove nothing about the alterations.
    Check check;
    CheckSummary("Cs-137", right, &check);
    ASSERT_TRUE(check.problems.empty()) << Joined(check.problems);
  }
  // Returns a copy of the good summary with one piece of text exchanged. A text that is not found
  // fails here by name, so a changed summary layout cannot quietly turn a case into an unaltered
  // one.
  const auto replaced = [&](std::size_t line, const std::string& from, const std::string& to) {
    std::vector<std::string> lines = right;
    const std::size_t at = lines[line].find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) lines[line].replace(at, from.size(), to);
    return lines;
  };
  std::vector<std::string> extra_line = right;
  // Comes after the three energy lines, where no branch of the checker accepts a line any more.
  extra_line.push_back("         Gamma 0.6617 MeV, yield 0.851");
  std::vector<std::string> extra_daughter = right;
  // Position 5 is just behind the two real daughters, so the line is well formed and in a valid
  // place, and only the count of daughters gives it away.
  extra_daughter.insert(extra_daughter.begin() + 5, "         Xe-137     0.001       radioactive");
  std::vector<std::string> lost_daughter = right;
  // Removes Ba-137m, so the Ba-137 line is compared with the wrong daughter and one daughter is
  // left over at the end.
  lost_daughter.erase(lost_daughter.begin() + 3);
  std::vector<std::string> no_source = right;
  no_source.erase(no_source.begin() + 1);
  // Several replacements are padded to the old length, such as "1.0    " for 0.94399, so that the
  // columns stay put and the value alone is wrong. The column cases do the opposite: the numbers
  // stay the same and move by one character.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"half-life rounded", replaced(0, "30.1671 y", "30.17 y")},
      {"unit", replaced(0, "30.1671 y", "30.1671 d")},
      {"mode", replaced(0, "B-", "EC")},
      {"daughter", replaced(3, "Ba-137m", "Ba-137 ")},
      {"branching", replaced(3, "0.94399", "1.0    ")},
      {"branching out of its column", replaced(3, "Ba-137m    0.94399 ", "Ba-137m     0.94399")},
      {"stable for radioactive", replaced(3, "radioactive", "stable")},
      {"electron energy", replaced(7, "0.18836", "0.1884")},
      {"energy out of its column", replaced(7, "    0.18836", "   0.18836 ")},
      {"photon energy", replaced(8, "photons      0", "photons      0.5631")},
      {"kerma", replaced(6, "6.108e-23", "6.108e-22")},
      {"kerma out of its column", replaced(7, "coefficient     6", "coefficient    6 ")},
      {"an extra line", extra_line},
      {"an extra daughter", extra_daughter},
      {"a daughter left out", lost_daughter},
      {"the source left out", no_source},
      {"the energies left out", std::vector<std::string>(right.begin(), right.begin() + 5)},
  };
  for (const auto& [what, lines] : cases) {
    // A new Check for each case, since problems left from an earlier one would make every later
    // case appear to be found.
    Check check;
    CheckSummary("Cs-137", lines, &check);
    EXPECT_FALSE(check.problems.empty()) << what;
  }
  // A bare name cannot pass: either it has no row in the table or the line does not fit the
  // pattern for the first line.
  Check unknown;
  CheckSummary("Ne-23", {"Ne-23"}, &unknown);
  EXPECT_FALSE(unknown.problems.empty());
}

// ---- The generator's reader and summaries ----

TEST(SampleDecayData, GeneratorCarriesTheIndexAndNoticeOfTheSourceTree) {
  // The generator works from text built into it, while these tests read the file in the source
  // tree. Byte equality ties the two together, so the comparisons in the other tests concern the
  // same data.
  EXPECT_EQ(Icrp107IndexCsv(), testing::ReadFile(kIcrp107 / "nuclides.csv"));
  EXPECT_EQ(Icrp107LicenseText(), testing::ReadFile(kIcrp107 / "LICENSE.TXT"));
  // The sample carries the notice beside its decay data.
  EXPECT_EQ(testing::ReadFile(kSample / kDecayLicensePath), Icrp107LicenseText());
  EXPECT_EQ(Icrp107Nuclides().size(), Table().size());
  EXPECT_EQ(Icrp107Nuclides().size(), 1252u);
}

// Compares the generator's parsed nuclides with the rows read by this test's own reader, field by
// field.
TEST(SampleDecayData, ReaderTakesEveryRowOfTheIndexAsItIs) {
  for (const DecayNuclide& n : Icrp107Nuclides()) {
    SCOPED_TRACE(n.name);
    const CsvRow& row = Table().at(n.name);
    // The original text is kept beside the value, because the summaries print the number as the
    // source writes it.
    EXPECT_EQ(n.half_life.value.text, row.at("half_life"));
    EXPECT_EQ(n.half_life.unit, row.at("half_life_unit"));
    std::string modes;
    for (const auto& m : n.modes) modes += m;
    std::string table_modes = row.at("decay_modes");
    std::erase(table_modes, ' ');
    EXPECT_EQ(modes, table_modes);
    // Exact equality is right here: both sides come from converting the same decimal text, with no
    // arithmetic in between.
    EXPECT_EQ(n.electron_mev.value, std::stod(row.at("electron_energy_MeV")));
    EXPECT_EQ(n.air_kerma_coefficient.value,
              std::stod(row.at("air_kerma_coefficient_Gy_m2_per_Bq_s")));
    // c runs over the table's four daughter slots and k over the parsed list, which has no gaps.
    // The two part ways as soon as a slot is empty.
    std::size_t k = 0;
    for (int c = 1; c <= 4; ++c) {
      if (row.at("daughter_" + std::to_string(c)).empty()) continue;
      // Fatal, so that a daughter missing from the parsed list does not lead to an access past its
      // end.
      ASSERT_LT(k, n.daughters.size());
      EXPECT_EQ(n.daughters[k].name, row.at("daughter_" + std::to_string(c)));
      EXPECT_EQ(n.daughters[k].branching.text, row.at("branching_" + std::to_string(c)));
      ++k;
    }
    // Catches the opposite mistake, a parsed daughter for which the table has no entry.
    EXPECT_EQ(k, n.daughters.size());
  }
  // "B-A ECSF": codes run together, a one-letter code padded by a blank.
  const DecayNuclide* mixed = nullptr;
  for (const DecayNuclide& n : Icrp107Nuclides())
    if (n.decay_modes == "B-A ECSF") mixed = &n;
  // Also fails if the index holds no nuclide with this mix of modes, as the pointer then stays
  // null.
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->modes, (std::vector<std::string>{"B-", "A", "EC", "SF"}));
}

TEST(SampleDecayData, ReaderRefusesAMalformedIndex) {
  const std::string header =
      "nuclide,half_life,half_life_unit,decay_modes,daughter_1,branching_1,daughter_2,"
      "branching_2,daughter_3,branching_3,daughter_4,branching_4,alpha_energy_MeV,"
      "electron_energy_MeV,photon_energy_MeV,air_kerma_rate_constant_Gy_m2_per_Bq_s,"
      "air_kerma_coefficient_Gy_m2_per_Bq_s\n";
  // A minimal valid row with all 17 fields. An absent daughter is an empty name followed by a
  // branching of 0, and the row is accepted in that form.
  const std::string good = "Xx-1,2.5,d,B-,Yy-1,1,,0,,0,,0,0,0.1,0.2,1e-18,1e-18\n";
  radikon::Icrp107Error err;
  std::optional<std::vector<DecayNuclide>> parsed = ParseDecayIndex(header + good, &err);
  ASSERT_TRUE(parsed) << Describe(err);
  const std::vector<DecayNuclide>& nuclides = *parsed;
  ASSERT_EQ(nuclides.size(), 1u);
  EXPECT_EQ(nuclides[0].half_life.Stated(), "2.5 d");
  // 2.5 days of 86400 seconds are 216000 seconds.
  EXPECT_EQ(nuclides[0].half_life.seconds, 2.5 * 86400);
  EXPECT_EQ(nuclides[0].photon_mev.value, 0.2);
  ASSERT_EQ(nuclides[0].daughters.size(), 1u);
  EXPECT_EQ(nuclides[0].daughters[0].name, "Yy-1");

  // error is a fragment expected somewhere in the message, not the whole message.
  struct Case {
    std::string csv, error;
  };
  const std::vector<Case> cases = {
      {"", "empty"},
      {header, "no nuclide"},
      {"nuclide,half_life\n" + good, "no column half_life_unit"},
      {header + "Xx-1,2.5,d,B-,Yy-1,1,,0,,0,,0,0,0.1,0.2,1e-18\n", "line 2: 16 fields"},
      {header + "Xx-1,2.5,fortnight,B-,Yy-1,1,,0,,0,,0,0,0.1,0.2,1e-18,1e-18\n", "unit"},
      {header + "Xx-1,2.5,d,BX,Yy-1,1,,0,,0,,0,0,0.1,0.2,1e-18,1e-18\n", "decay modes"},
      {header + "Xx-1,2.5,d,B-,Yy-1,one,,0,,0,,0,0,0.1,0.2,1e-18,1e-18\n", "branching"},
      {header + "Xx-1,2.5,d,B-,Yy-1,1,,0.5,,0,,0,0,0.1,0.2,1e-18,1e-18\n", "without a daughter"},
      {header + "Xx-1,0,d,B-,Yy-1,1,,0,,0,,0,0,0.1,0.2,1e-18,1e-18\n", "half-life"},
      {header + "Xx-1,2.5,d,B-,Yy-1,1,,0,,0,,0,0,0.1,-0.2,1e-18,1e-18\n", "photon energy"},
      {header + good + "Xx-1,3,d,B-,Yy-1,1,,0,,0,,0,0,0.1,0.2,1e-18,1e-18\n", "listed twice"},
  };
  for (const Case& c : cases) {
    // Cleared before each case, so the message of the previous one cannot satisfy the search.
    err = {};
    EXPECT_FALSE(ParseDecayIndex(c.csv, &err)) << c.error;
    EXPECT_NE(Describe(err).find(c.error), std::string::npos) << Describe(err);
  }
}

// Each summary names its nuclide first, the only title the decay report has. The lines below
// were checked by hand against ICRP 107's row of each nuclide (tools/sample-data/icrp107/).
TEST(SampleDecayData, SummaryOfCesium137) {
  const std::vector<std::string> lines = DecaySummaryLines(*FindDecayNuclide("Cs-137"));
  const std::vector<std::string> expected = {
      "Cs-137   T1/2 = 30.1671 y   Decay mode: B-",
      "         Decay data of ICRP Publication 107",
      "         Daughter   Branching",
      "         Ba-137m    0.94399     radioactive",
      "         Ba-137     0.056005    stable",
      "         Mean energy per decay (MeV)     Air kerma (Gy m2/(Bq s))",
      "         alpha        0                  rate constant   6.108e-23",
      "         electrons    0.18836            coefficient     6.108e-23",
      "         photons      0",
  };
  // The whole text is compared, including blanks, so any change of layout has to be made here as
  // well.
  EXPECT_EQ(lines, expected);
  const std::vector<std::string> cf252 = DecaySummaryLines(*FindDecayNuclide("Cf-252"));
  ASSERT_GE(cf252.size(), 5u);
  // More than one mode gives the plural heading and a comma between the codes, unlike Cs-137
  // above.
  EXPECT_EQ(cf252[0], "Cf-252   T1/2 = 2.645 y   Decay modes: A, SF");
  EXPECT_EQ(cf252[4], "         SF         0.03092     spontaneous fission");
}

// What the illustrative dose model takes from the decay data.
TEST(SampleDecayData, EmissionsComeFromTheTable) {
  const auto of = [](std::string_view name) { return EmissionsOf(*FindDecayNuclide(name)); };
  const Emissions y90 = of("Y-90");
  // An exact comparison: the electron energy is handed over from the table without arithmetic.
  EXPECT_EQ(y90.electron, 0.9331);
  EXPECT_EQ(y90.photon, 0.0);
  EXPECT_EQ(y90.photon_effective_mev, 0.0);
  // Ba-137m sets the scale; softer spectra give more kerma per MeV and a lower energy.
  EXPECT_NEAR(of("Ba-137m").photon_effective_mev, 0.662, 1e-9);
  // The three comparisons form one rising chain, Am-241, Tc-99m, Co-60, N-16, so they test the
  // order of the estimates without fixing their values.
  EXPECT_LT(of("Am-241").photon_effective_mev, of("Tc-99m").photon_effective_mev);
  EXPECT_LT(of("Tc-99m").photon_effective_mev, of("Co-60").photon_effective_mev);
  EXPECT_LT(of("Co-60").photon_effective_mev, of("N-16").photon_effective_mev);
  // Photons the kerma does not count are soft; positron emitters are judged by the coefficient,
  // which counts their annihilation photons (C-11's rate constant is 0).
  EXPECT_EQ(of("Fe-55").photon_effective_mev, 0.01);
  EXPECT_GT(of("C-11").photon_effective_mev, 0.3);
  // Spontaneous fission adds high-LET energy to the alpha energy of the table.
  EXPECT_GT(of("Cf-252").alpha, 6.0177 + 1.0);
  // Without a fission share the table's value must come through unchanged.
  EXPECT_EQ(of("Pu-239").alpha, 5.2357);
}

}  // namespace
}  // namespace radikon::sample
