/*
 * Builds data roots in temporary folders, damages them, runs CheckDataRoot on them and compares
 * its findings with an exact list. Each entry of DamageCases both does its damage and returns what
 * the check must report, with record numbers and names looked up in the root at hand. CheckDamage
 * can therefore run the same list on a copy of the bundled sample and on the clean fixture root.
 * The other tests cover undamaged roots, the ICRP 107 folder, names in another letter case, absent
 * folders and the limit on findings shown per kind.
 */
#include "data_root_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "clean_root.h"
#include "data/elements.h"
#include "data/nuclide_index.h"
#include "data_file_list.h"
#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"
#include "finding_match.h"
#include "fixture/fixture_root.h"
#include "report_lines.h"

namespace radikon::filguard {
namespace {

namespace fs = std::filesystem;
using testing::Expected;
using testing::Problem;
using testing::Warning;

// Findings name a file by its listed path, whatever letter case it has on disk.
std::string Shown(const std::string& name) {
  return "DATA/" + name;
}

// The aerosol definition files of a folder, sorted by name.
std::vector<std::string> AerosolFiles(const fs::path& input) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(input)) {
    if (entry.path().extension() == ".inp") names.push_back(entry.path().filename());
  }
  // A directory iterator gives no fixed order; sorting makes names.front() the same file in each
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Bytes(const fs::path& path) {
  return ::radikon::testing::ReadFile(path);
}

void Write(const fs::path& path, const std::string& bytes) {
  ::radikon::testing::WriteFile(path, bytes);
}

// The division drops a partial record at the end: 960 bytes of 96-byte records give 10, and 912
// bytes give 9. Take the count before a file is cut if the old number is needed.
std::int64_t RecordsOf(const fs::path& path, std::size_t length) {
  return static_cast<std::int64_t>(fs::file_size(path) / length);
}

// The nuclide records of a root's index with their record numbers.
std::vector<std::pair<std::int64_t, NuclideRecord>> IndexOf(const fs::path& root) {
  const auto index = NuclideIndex::Open(root / "DATA" / "RADIKON.NDX", nullptr);
  std::vector<std::pair<std::int64_t, NuclideRecord>> records;
  // Record numbers count from 1 and include the header, so numbering starts at the header's
  // FirstRecord; this gives the numbers that the findings print.
  std::int64_t n = index->ReadHeader().FirstRecord;
  for (auto& record : index->AllRecords()) records.emplace_back(n++, std::move(record));
  return records;
}

// Writes a text right-aligned into a field of a record.
void SetField(const fs::path& path, std::size_t length, std::int64_t record, std::size_t offset,
              std::size_t width, std::string text) {
  std::string bytes = Bytes(path);
  // The text must not be longer than the field: width - text.size() is unsigned and would wrap
  // around to a huge count.
  text.insert(0, width - text.size(), ' ');
  // Exactly width bytes are replaced, so the records behind keep their places. Record 3 of a file
  // with 96-byte records, at offset 8, starts at byte 2 * 96 + 8 = 200.
  bytes.replace(static_cast<std::size_t>(record - 1) * length + offset, width, text);
  Write(path, bytes);
}

// Writes a number right-aligned into a field of an index record.
void SetIndexField(const fs::path& root, std::int64_t record, std::size_t offset, std::size_t width,
                   long value) {
  SetField(root / "DATA" / "RADIKON.NDX", kIndexFile.record_length, record, offset, width,
           std::to_string(value));
}

// The first nuclide with internal data (ingestion and inhalation).
std::pair<std::int64_t, NuclideRecord> FirstWithInternalData(const fs::path& root) {
  for (const auto& [n, record] : IndexOf(root)) {
    if (record.IngF1Count > 0 && record.InhSetCount > 0) return {n, record};
  }
  // Record number 0 stands for no match. The damage cases use the result without testing it, so a
  // root given to them must hold such a nuclide.
  return {0, {}};
}

// The nuclide whose rows come last in the region files.
std::pair<std::int64_t, NuclideRecord> LastWithInhalationRows(const fs::path& root) {
  std::pair<std::int64_t, NuclideRecord> last{0, {}};
  for (const auto& [n, record] : IndexOf(root)) {
    // Both counts must be above 0, so that a pointer in a record without internal data is not
    // taken for the last one.
    if (record.IngF1Count > 0 && record.InhSetCount > 0 &&
        record.InhAcuteRec > last.second.InhAcuteRec) {
      last = {n, record};
    }
  }
  return last;
}

// What a damage must cause: these findings and no others, and these files (shown path -> path
// on disk) noted as found in another letter case, no others.
struct Damage {
  // Each entry gives the file, the place in it and pieces of the message. A finding beyond these
  // fails the test as much as an absent one.
  std::vector<Expected> findings;
  // Files not listed here must have an empty found_as.
  std::map<std::string, std::string> found_as;
};

// One kind of damage done to a copy of a clean root.
struct DamageCase {
  const char* name;
  // Does the damage and returns the expectation in one call, because the expected record numbers
  // often have to be read from the root before or while it is changed.
  std::function<Damage(const fs::path& root)> damage;
};

// The entries capture nothing and take what they need from the root they are given. A new case
// must hold for both the sample and the fixture, so look nuclides up with the helpers above; do
// not write their names or numbers into it.
std::vector<DamageCase> DamageCases() {
  return {
      {"a truncated record file: the last record cut in half",
       [](const fs::path& root) {
         const fs::path path = root / "DATA" / "I107SUM.DEC";
         // Counted before the cut; afterwards the division would give one record less.
         const std::int64_t last = RecordsOf(path, 96);
         fs::resize_file(path, fs::file_size(path) - 48);
         std::vector<Expected> expected = {
             Problem(Shown("I107SUM.DEC"), "record " + std::to_string(last), {"ends inside"})};
         // The cut also hurts the nuclides whose rows reach the last record, and each of them gets
         // a finding of its own.
         for (const auto& [n, r] : IndexOf(root)) {
           // A nuclide reads records DecayRec to DecayRec + DecayLineCount - 1. With DecayRec 10,
           // 5 lines and last = 12 it reads 10 to 14, and the finding names record 12, the first
           // that cannot be read whole. If its rows start beyond last, the maximum gives their
           // start.
           if (r.DecayLineCount > 0 && r.DecayRec + r.DecayLineCount - 1 >= last) {
             expected.push_back(Problem(
                 Shown("I107SUM.DEC"), "record " + std::to_string(std::max<long>(r.DecayRec, last)),
                 {TrimmedNuclideName(r.NuclideName) + " (index record " + std::to_string(n) + ")",
                  "DecayRec", "the file ends inside that record"}));
           }
         }
         return Damage{expected, {}};
       }},
      {"LF-only line ends",
       [](const fs::path& root) {
         const fs::path path = root / "DATA" / "RK_ING.HDB";
         std::string bytes = Bytes(path);
         std::string lf;
         for (char c : bytes) {
           // Without the CR bytes the later records move away from their computed offsets. Still
           // only one finding for the whole file is expected, not one for each value that is now
           // misplaced.
           if (c != '\r') lf += c;
         }
         Write(path, lf);
         return Damage{{Problem(Shown("RK_ING.HDB"), "", {"LF only"})}, {}};
       }},
      {"a region file that ends inside the rows of its last nuclide",
       [](const fs::path& root) {
         // The nuclide with the highest InhAcuteRec is taken so that the cut reaches no other
         // nuclide's rows, which would add findings.
         const auto [n, r] = LastWithInhalationRows(root);
         const fs::path path = root / "DATA" / "ET2.INT";
         // Keeps the file up to and including the second row of the nuclide. With InhAcuteRec =
         // 100, 101 records or 36158 bytes remain, so the first missing record is 102 and the
         // message says that the file ends at record 101.
         fs::resize_file(path, static_cast<std::uintmax_t>(r.InhAcuteRec + 1) * 358);
         return Damage{
             {Problem(
                 Shown("ET2.INT"), "record " + std::to_string(r.InhAcuteRec + 2),
                 {TrimmedNuclideName(r.NuclideName) + " (index record " + std::to_string(n) + ")",
                  "InhAcuteRec", "the file ends at record " + std::to_string(r.InhAcuteRec + 1)})},
             {}};
       }},
      {"an index pointer past the end of the region files",
       [](const fs::path& root) {
         const auto [n, r] = LastWithInhalationRows(root);
         // One more than the number of records is the lowest record number that does not exist.
         const std::int64_t past = RecordsOf(root / "DATA" / "AI.HDB", 354) + 1;
         SetIndexField(root, n, 49, 6, static_cast<long>(past));
         std::vector<Expected> expected;
         // The same InhDoseRec is used for each region's .HDB file, so one wrong field in the
         // index must give a finding in each of these files.
         for (const auto region : kRegionCodes) {
           const std::string name = std::string(region) + ".HDB";
           expected.push_back(Problem(
               Shown(name), "record " + std::to_string(RecordsOf(root / "DATA" / name, 354) + 1),
               {TrimmedNuclideName(r.NuclideName), "InhDoseRec = " + std::to_string(past)}));
         }
         return Damage{expected, {}};
       }},
      {"an unsorted index: the last two nuclides swapped",
       [](const fs::path& root) {
         // Read before the swap, so last is the old place of b, and a is the nuclide in front of
         // it.
         const auto index = IndexOf(root);
         const auto& [last, b] = index.back();
         const auto& a = index[index.size() - 2].second;
         const fs::path path = root / "DATA" / "RADIKON.NDX";
         std::string bytes = Bytes(path);
         // Turns a record number, counted from 1, into a byte offset: record 3 starts after two
         // whole records.
         const auto at = [](std::int64_t n) {
           return static_cast<std::size_t>(n - 1) * kIndexFile.record_length;
         };
         // This copy is needed because the next statement overwrites a with b.
         const std::string record_a = bytes.substr(at(last - 1), kIndexFile.record_length);
         bytes.replace(at(last - 1), kIndexFile.record_length,
                       bytes.substr(at(last), kIndexFile.record_length));
         // Whole records change places, so each name keeps its own pointers and the order of the
         // names is the only thing wrong.
         bytes.replace(at(last), kIndexFile.record_length, record_a);
         Write(path, bytes);
         // After the swap a stands in record last and b in the one before it. The finding belongs
         // to the later of the two, where the order breaks.
         return Damage{{Problem(Shown("RADIKON.NDX"), "record " + std::to_string(last),
                                {"\"" + TrimmedNuclideName(a.NuclideName) + "\" comes after \"" +
                                 TrimmedNuclideName(b.NuclideName) + "\" (record " +
                                 std::to_string(last - 1) + ")"})},
                       {}};
       }},
      {"a missing file",
       [](const fs::path& root) {
         fs::remove(root / "DATA" / "RK_INH.RSK");
         // The message must also say what cannot work without the file, not only that it is
         // missing.
         return Damage{
             {Problem(Shown("RK_INH.RSK"), "", {"missing", "the inhalation risk report"})}, {}};
       }},
      {"a file only in another letter case: accepted",
       [](const fs::path& root) {
         fs::rename(root / "DATA" / "RK_ING.RSK", root / "DATA" / "rk_ing.rsk");
         // No finding at all, only the note of the name on disk; CheckDamage also verifies that no
         // other file gets such a note.
         return Damage{{}, {{Shown("RK_ING.RSK"), "DATA/rk_ing.rsk"}}};
       }},
      {"a deposition grid that does not increase",
       [](const fs::path& root) {
         const fs::path path = root / "DATA" / "RADIKON.DEP";
         std::string bytes = Bytes(path);
         const std::size_t grid = kDepositionFile.record_length + 8;  // record 2, value 1
         // The values are 10 bytes wide, so diameter 9 lies at grid + 80 and diameter 10 at grid +
         // 90. Copying the one over the other makes them equal, which is the smallest breach of a
         // strict increase.
         bytes.replace(grid + 90, 10, bytes.substr(grid + 80, 10));
         Write(path, bytes);
         return Damage{
             {Problem(Shown("RADIKON.DEP"), "record 2",
                      {"diameter 10", "does not exceed diameter 9", "increase strictly"})},
             {}};
       }},
      // FieldInt holds these at the limits of int; the checks must not step past them.
      {"index header numbers far outside int",
       [](const fs::path& root) {
         // FirstRecord is at offset 0 and LastRecord at offset 4, both 4 wide, and each text fills
         // its field exactly. The messages must quote the text as written in the file, not the
         // limited number.
         SetField(root / "DATA" / "RADIKON.NDX", kIndexFile.record_length, 1, 0, 4, "-9e9");
         SetField(root / "DATA" / "RADIKON.NDX", kIndexFile.record_length, 1, 4, 4, "1e99");
         return Damage{
             {Problem(Shown("RADIKON.NDX"), "record 1", {"FirstRecord = -9e9", "record 2"}),
              Problem(Shown("RADIKON.NDX"), "record 1", {"LastRecord = 1e99, but the file holds"})},
             {}};
       }},
      {"more f1 values than the ingestion data hold",
       [](const fs::path& root) {
         const auto [n, r] = FirstWithInternalData(root);
         // IngF1Count is two characters wide at offset 47, so 99 is the largest value it can hold.
         // Only the count is to be reported, with no further findings for the rows that 99 values
         // would reach.
         SetIndexField(root, n, 47, 2, 99);
         return Damage{
             {Problem(Shown("RADIKON.NDX"), "record " + std::to_string(n),
                      {TrimmedNuclideName(r.NuclideName) + ": IngF1Count = 99, more than 3"})},
             {}};
       }},
      {"no inhalation sets for a nuclide with internal data",
       [](const fs::path& root) {
         // The nuclide must be looked up before the change, since the helper skips records whose
         // InhSetCount is 0.
         const auto [n, r] = FirstWithInternalData(root);
         SetIndexField(root, n, 67, 2, 0);
         // The nuclide still has f1 values, so it counts as one with internal data, and for that a
         // count of 0 is not allowed.
         return Damage{{Problem(Shown("RADIKON.NDX"), "record " + std::to_string(n),
                                {TrimmedNuclideName(r.NuclideName) + ": InhSetCount = 0",
                                 "no dose tables", "3 (types F, M and S) or 6"})},
                       {}};
       }},
      {"NaN for a risk coefficient, copied into the risk report as it stands",
       [](const fs::path& root) {
         const auto [n, r] = FirstWithInternalData(root);
         SetField(root / "DATA" / "RK_INH.RSK", kInhalationRiskFile.record_length, r.InhRiskRec,
                  kInhalationRiskLayout.mortality.offset, 9, "NaN");
         // The finding also names InhRiskRec, the index field that leads to the damaged record.
         return Damage{{Problem(Shown("RK_INH.RSK"), "record " + std::to_string(r.InhRiskRec),
                                {"value 1, \"NaN\", is not a number", "InhRiskRec"})},
                       {}};
       }},
      {"Infinity for an ingestion dose coefficient",
       [](const fs::path& root) {
         const auto [n, r] = FirstWithInternalData(root);
         // The values are 10 wide, so an offset of 20 from the first is the third, which the
         // message calls value 3.
         SetField(root / "DATA" / "RK_ING.HDB", kIngestionHdbLayout.record_length, r.IngDoseRec,
                  kIngestionHdbLayout.values_offset + 20, 10, "Infinity");
         return Damage{{Problem(Shown("RK_ING.HDB"), "record " + std::to_string(r.IngDoseRec),
                                {"value 3, \"Infinity\", is not a number"})},
                       {}};
       }},
      {"a terminal escape sequence in a value field is shown escaped",
       [](const fs::path& root) {
         const auto [n, r] = FirstWithInternalData(root);
         // The hex escape in the literal ends at '[', which is no hex digit, so the field gets
         // four bytes: ESC, '[', '2' and 'J'.
         SetField(root / "DATA" / "RK_ING.RSK", kIngestionRiskFile.record_length, r.IngRiskRec,
                  kIngestionRiskLayout.morbidity.offset, 9, "\x1b[2J");
         const std::string record = "record " + std::to_string(r.IngRiskRec);
         // One damaged field gives two findings: the text is not a number, and the record holds a
         // control character. Both must show the byte as the four characters \x1b and never as the
         // raw byte.
         return Damage{
             {Problem(Shown("RK_ING.RSK"), record, {"value 2, \"\\x1b[2J\", is not a number"}),
              Problem(Shown("RK_ING.RSK"), record, {"holds a control character (\\x1b)"})},
             {}};
       }},
      {"a regional dose coefficient too large for the inhalation dose sums",
       [](const fs::path& root) {
         const auto [n, r] = FirstWithInternalData(root);
         // The value is a finite double, so a test for NaN or Infinity alone would let it pass.
         // Two of them add up to about 2.0E+308, which is more than the largest double, about
         // 1.8E+308.
         SetField(root / "DATA" / "AI.HDB", kRegionHdbLayout.record_length, r.InhDoseRec,
                  kRegionHdbLayout.values_offset, 10, "9.99E+307");
         return Damage{{Problem(Shown("AI.HDB"), "record " + std::to_string(r.InhDoseRec),
                                {"value 1, \"9.99E+307\", is so large that the inhalation dose "
                                 "sums would overflow"})},
                       {}};
       }},
      {"a deposition fraction above 1",
       [](const fs::path& root) {
         // Record 2 is the diameter grid, so record 3 is the first with fractions; offset 8 is its
         // first value, behind the 8 bytes at the front of the record.
         SetField(root / "DATA" / "RADIKON.DEP", kDepositionFile.record_length, 3, 8, 10, "1.5");
         return Damage{{Problem(Shown("RADIKON.DEP"), "record 3",
                                {"fraction 1 (region AI, ", "is above 1: 1.5"})},
                       {}};
       }},
      {"a region and age group without deposition at any size",
       [](const fs::path& root) {
         // Sets all 50 values, at offsets 8, 18 and so on up to 498. A single 0 is a valid
         // fraction; only a record with nothing but zeros or blanks is a problem.
         for (std::size_t k = 0; k < 50; ++k) {
           SetField(root / "DATA" / "RADIKON.DEP", kDepositionFile.record_length, 4, 8 + 10 * k, 10,
                    "0");
         }
         return Damage{{Problem(Shown("RADIKON.DEP"), "record 4",
                                {"every fraction of region BBE-GEL", "is 0 or blank"})},
                       {}};
       }},
      {"an aerosol file RADIKON refuses: an interval that ends below its start",
       [](const fs::path& root) {
         const fs::path input = root / "Input";
         const std::vector<std::string> names = AerosolFiles(input);
         std::string text = Bytes(input / names.front());
         // The last interval line: its upper diameter becomes 0.
         const std::size_t end_line = text.rfind('\n', text.find("END INPUT"));
         // The line in front of the END INPUT line: the search starts just before that line's own
         // newline, and the + 1 steps past the newline found.
         const std::size_t line = text.rfind('\n', end_line - 1) + 1;
         std::string rest = text.substr(line, end_line - line);
         // NextToken takes the first token off rest, so the second call drops the old upper
         // diameter and leaves what follows it. An interval "5 10 0.2" becomes "5 0 0.2", which
         // breaks the rule quoted in the finding.
         const std::string lower = NextToken(rest);
         NextToken(rest);
         text.replace(line, end_line - line, lower + " 0 " + rest + "\r");
         Write(input / names.front(), text);
         return Damage{{Problem("Input/" + names.front(), "",
                                {"RADIKON refuses the file", "0 <= lower < upper"})},
                       {}};
       }},
      {"an aerosol file without END INPUT",
       [](const fs::path& root) {
         const fs::path input = root / "Input";
         const std::vector<std::string> names = AerosolFiles(input);
         const std::string text = Bytes(input / names.front());
         const std::size_t end_line = text.rfind('\n', text.find("END INPUT"));
         // Keeps everything up to and including the newline before the marker, so the lines in
         // front stay whole. Without such a newline the marker is on the first line, and nothing
         // is kept.
         Write(input / names.front(),
               text.substr(0, end_line == std::string::npos ? 0 : end_line + 1));
         return Damage{{Problem("Input/" + names.front(), "", {"holds \"END INPUT\""})}, {}};
       }},
  };
}

// Takes the function that writes the undamaged root, so that one list of damages can be tried on
// different roots.
void CheckDamage(const std::function<void(const fs::path&)>& write_clean_root) {
  for (const auto& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    ::radikon::testing::TempDir dir;
    // Each case starts from a freshly written root; in a shared one the damages would add up and
    // no exact list could match.
    write_clean_root(dir.Path());
    // Must come before the check: this call changes the files and works out the expectation.
    const Damage damage = c.damage(dir.Path());
    const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
    // EXPECT and not ASSERT, so one failing case does not keep the later ones from running; the
    // trace above tells which case failed.
    EXPECT_TRUE(testing::FindsExactly(report.files, damage.findings));
    for (const auto& file : report.files) {
      const auto noted = damage.found_as.find(file.shown_path);
      // A file without an entry in the map must carry no note at all.
      EXPECT_EQ(file.found_as, noted == damage.found_as.end() ? "" : noted->second)
          << file.shown_path;
    }
  }
}

// The bundled sample data root, as committed.
const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

// The damage is done to this copy, so the committed sample stays as it is. The recursive option is
// needed for DATA, which has the ICRP107 folder inside.
void CopySample(const fs::path& root) {
  fs::copy(kSample / "DATA", root / "DATA", fs::copy_options::recursive);
  fs::copy(kSample / "Input", root / "Input", fs::copy_options::recursive);
}

TEST(DataRootCheckTest, TheBundledSampleHasNoFinding) {
  // Checked in place without a copy, since this test changes nothing.
  const CheckReport report = CheckDataRoot(DataRoot(kSample));
  EXPECT_TRUE(testing::FindsExactly(report.files, {}));
  // Its three aerosol files, then the four of DATA/ICRP107/.
  EXPECT_EQ(report.files.size(), RequiredDataFiles().size() + 3 + 4);
  EXPECT_EQ(report.files.back().shown_path, "DATA/ICRP107/LICENSE.TXT");
}

// The ICRP 107 files are checked where a root has their folder: each must be there, and the
// program's loader must read it; the finding names the file and the line.
TEST(DataRootCheckTest, Icrp107FilesAreCheckedWhereTheFolderIsThere) {
  const auto with_icrp107 = [](const fs::path& root) {
    testing::WriteCleanFixtureRoot(root);
    // The fixture writes no ICRP107 folder of its own, so the real one is borrowed from the
    // sample. Without the recursive option the copy takes just the files directly inside the
    // folder, which is enough here.
    fs::copy(kSample / "DATA" / "ICRP107", root / "DATA" / "ICRP107");
  };
  {
    ::radikon::testing::TempDir dir;
    with_icrp107(dir.Path());
    const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
    EXPECT_TRUE(testing::FindsExactly(report.files, {}));
    EXPECT_EQ(report.files.size(), RequiredDataFiles().size() + 3 + 4);
  }
  {
    ::radikon::testing::TempDir dir;
    with_icrp107(dir.Path());
    fs::remove(dir.Path() / "DATA" / "ICRP107" / "emissions.csv.xz");
    const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
    // Exactly one finding: the absent file must not also show up as a failure to load the others.
    EXPECT_TRUE(testing::FindsExactly(
        report.files, {Problem("DATA/ICRP107/emissions.csv.xz", "", {"the file is missing"})}));
  }
  {
    ::radikon::testing::TempDir dir;
    with_icrp107(dir.Path());
    std::ofstream(dir.Path() / "DATA" / "ICRP107" / "nuclides.csv", std::ios::app)
        << "Xx-1,not a half-life\n";
    const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
    EXPECT_TRUE(testing::FindsExactly(report.files,
                                      {Problem("DATA/ICRP107/nuclides.csv", "line 1254", {})}));
  }
}

// The ICRP 107 folder and files in another letter case are what radikon-decay reads, so they are
// checked too, and noted as the other files are; a damage there is found.
TEST(DataRootCheckTest, Icrp107FilesInAnotherLetterCaseAreChecked) {
  const auto with_icrp107 = [](const fs::path& root) {
    testing::WriteCleanFixtureRoot(root);
    fs::copy(kSample / "DATA" / "ICRP107", root / "DATA" / "icrp107");
    // The folder and one file in it differ in case, so both steps of the path have to be matched
    // without regard to case.
    fs::rename(root / "DATA" / "icrp107" / "nuclides.csv",
               root / "DATA" / "icrp107" / "NUCLIDES.CSV");
  };
  {
    ::radikon::testing::TempDir dir;
    with_icrp107(dir.Path());
    const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
    EXPECT_TRUE(testing::FindsExactly(report.files, {}));
    ASSERT_EQ(report.files.size(), RequiredDataFiles().size() + 3 + 4);
    // The entry is looked up by its listed path, which stays the same whatever the name on disk;
    // only found_as shows the real one.
    const auto index = std::find_if(report.files.begin(), report.files.end(), [](const auto& f) {
      return f.shown_path == "DATA/ICRP107/nuclides.csv";
    });
    ASSERT_NE(index, report.files.end());
    EXPECT_EQ(index->found_as, "DATA/icrp107/NUCLIDES.CSV");
    // LICENSE.TXT itself was not renamed; the folder's letter case alone is enough for a note.
    EXPECT_EQ(report.files.back().found_as, "DATA/icrp107/LICENSE.TXT");
  }
  {
    ::radikon::testing::TempDir dir;
    with_icrp107(dir.Path());
    // Two damages at once: a bad line in the index and, below, a missing file. At first only the
    // missing file is to be reported, because the loader is not tried on an incomplete set.
    std::ofstream(dir.Path() / "DATA" / "icrp107" / "NUCLIDES.CSV", std::ios::app)
        << "Xx-1,not a half-life\n";
    fs::remove(dir.Path() / "DATA" / "icrp107" / "beta-spectra.bet");
    const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
    EXPECT_TRUE(testing::FindsExactly(
        report.files, {Problem("DATA/ICRP107/beta-spectra.bet", "", {"the file is missing"})}));
    // With all four there, the loader reads the damaged index.
    Write(dir.Path() / "DATA" / "icrp107" / "beta-spectra.bet",
          Bytes(kSample / "DATA" / "ICRP107" / "beta-spectra.bet"));
    // The same root again, now complete, so the bad line that was there all along comes to light.
    const CheckReport again = CheckDataRoot(DataRoot(dir.Path()));
    EXPECT_TRUE(testing::FindsExactly(again.files,
                                      {Problem("DATA/ICRP107/nuclides.csv", "line 1254", {})}));
  }
}

TEST(DataRootCheckTest, EachDamageToACopyOfTheSampleIsFoundAndNothingElse) {
  CheckDamage(CopySample);
}

TEST(DataRootCheckTest, TheCleanFixtureRootHasNoFinding) {
  ::radikon::testing::TempDir dir;
  testing::WriteCleanFixtureRoot(dir.Path());
  const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
  EXPECT_TRUE(testing::FindsExactly(report.files, {}));
  // Every file of DATA/ in its place in the list, then the three aerosol files.
  ASSERT_EQ(report.files.size(), RequiredDataFiles().size() + 3);
  // The assertion on the size above keeps this index within the report.
  for (std::size_t i = 0; i < RequiredDataFiles().size(); ++i) {
    EXPECT_EQ(report.files[i].shown_path, Shown(RequiredDataFiles()[i].name));
  }
  EXPECT_EQ(report.files.back().shown_path, "Input/physical.inp");
}

TEST(DataRootCheckTest, EachDamageToTheCleanFixtureRootIsFoundAndNothingElse) {
  CheckDamage([](const fs::path& root) { testing::WriteCleanFixtureRoot(root); });
}

// The fixture as the report tests use it: Ce-144 points past the end of every file it reads,
// and the index has nuclides of eight elements only.
TEST(DataRootCheckTest, TheStandardFixtureShowsCe144AndTheMissingElements) {
  ::radikon::testing::TempDir dir;
  ::radikon::testing::WriteFixtureRoot(dir.Path());
  std::vector<Expected> expected;
  // Ce-144 has a finding in each file that one of its pointers leads to, and the message must name
  // the pointer field. The lambda adds one such expectation per file.
  const auto ce144 = [&](const std::string& file, const std::string& field) {
    expected.push_back(Problem(Shown(file), "*", {"Ce-144 (index record 3)", field, "ends at"}));
  };
  ce144("I107SUM.DEC", "DecayRec");
  for (int t = 1; t <= 7; ++t) ce144("FGR12III" + std::to_string(t) + ".DAT", "ExtDoseRec");
  ce144("RK_Ext.RSK", "ExtRiskRec");
  ce144("RK_ING.HDB", "IngDoseRec");
  ce144("RK_ING.INT", "IngAcuteRec");
  ce144("RK_ING.RSK", "IngRiskRec");
  // Each region has two files, reached through two different pointers: InhDoseRec for .HDB and
  // InhAcuteRec for .INT.
  for (const auto region : kRegionCodes) {
    ce144(std::string(region) + ".HDB", "InhDoseRec");
    ce144(std::string(region) + ".INT", "InhAcuteRec");
  }
  ce144("RK_INH.RSK", "InhRiskRec");
  // The 89 elements without nuclides are one kind of finding: the first 20 are shown, the rest
  // counted.
  const std::set<std::string> present = {"C-", "Ce", "Cs", "H-", "I-", "Kr", "Pu", "Tc"};
  const std::string_view keys = DataElementKeys();
  std::int64_t missing = 0;
  std::string last_shown;
  for (std::size_t i = 0; i < keys.size(); i += 2) {
    const std::string key(keys.substr(i, 2));
    // The order of the conditions matters: missing goes up only for an absent element, and it
    // keeps counting after the limit, when no more expectations are added.
    if (present.count(key) == 0 && ++missing <= kShownPerKind) {
      expected.push_back(Problem(Shown("RADIKON.NDX"), "", {"no nuclide of", "(" + key + ")"}));
      // Overwritten until the limit is reached, so it ends up as the element of the 20th finding
      // shown.
      last_shown = "(" + key + ")";
    }
  }
  // 97 elements less the 8 present. This guards the numbers below against a change of the fixture
  // or the element list.
  ASSERT_EQ(missing, 89);
  const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
  EXPECT_TRUE(testing::FindsExactly(report.files, expected));
  // Problems() counts the findings that are not shown too: 89, although only 20 are listed.
  EXPECT_EQ(report.files.front().Problems(), 89);
  const auto lines = ReportLines(report);
  // 89 found less 20 shown leaves 69.
  const auto more =
      std::find(lines.begin(), lines.end(), "  ... and 69 more of this kind in DATA/RADIKON.NDX");
  // The next line steps back from this iterator, so the test must stop here if the line was not
  // found.
  ASSERT_NE(more, lines.end());
  EXPECT_NE((more - 1)->find(last_shown), std::string::npos);  // right after the 20th
  EXPECT_EQ(lines.front(), "DATA/RADIKON.NDX: 89 problems");
}

TEST(DataRootCheckTest, FilesInAnotherLetterCaseAreCheckedAndNoted) {
  ::radikon::testing::TempDir dir;
  testing::WriteCleanFixtureRoot(dir.Path());
  fs::rename(dir.Path() / "DATA", dir.Path() / "data");
  // The folder already has its new name at this point, so both paths go through "data".
  fs::rename(dir.Path() / "data" / "ICRP66.TXT", dir.Path() / "data" / "icrp66.txt");
  fs::rename(dir.Path() / "Input", dir.Path() / "INPUT");
  const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
  EXPECT_TRUE(testing::FindsExactly(report.files, {}));
  for (const auto& file : report.files) {
    if (file.shown_path == "DATA/ICRP66.TXT") {
      EXPECT_EQ(file.found_as, "data/icrp66.txt");
    } else if (file.shown_path.starts_with("DATA/")) {
      // substr(5) cuts off "DATA/" and leaves the file name, which was not changed itself; below,
      // substr(6) does the same for "Input/".
      EXPECT_EQ(file.found_as, "data/" + file.shown_path.substr(5));
    } else {
      EXPECT_EQ(file.found_as, "INPUT/" + file.shown_path.substr(6));
    }
  }
  const auto lines = ReportLines(report);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "DATA/ICRP66.TXT: OK; note: found as data/icrp66.txt, in another letter "
                      "case, which RADIKON accepts"),
            lines.end());
}

TEST(DataRootCheckTest, NoAerosolFilesIsAWarningOnly) {
  for (const bool keep_folder : {true, false}) {
    SCOPED_TRACE(keep_folder ? "empty Input folder" : "no Input folder");
    ::radikon::testing::TempDir dir;
    testing::WriteCleanFixtureRoot(dir.Path());
    fs::remove_all(dir.Path() / "Input");
    // Covers both ways to have no aerosol files: a folder that is empty and no folder at all. The
    // two warnings differ in their text.
    if (keep_folder) fs::create_directory(dir.Path() / "Input");
    const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
    EXPECT_TRUE(testing::FindsExactly(
        report.files,
        {Warning("Input/*.inp", "", {keep_folder ? "holds no aerosol" : "no Input folder"})}));
    // Warnings must not count as problems, since the exit status depends on problems alone.
    EXPECT_EQ(report.Problems(), 0);
  }
}

TEST(DataRootCheckTest, AnEmptyRootMissesEveryFile) {
  ::radikon::testing::TempDir dir;
  const CheckReport report = CheckDataRoot(DataRoot(dir.Path()));
  std::vector<Expected> expected;
  for (const auto& wanted : RequiredDataFiles()) {
    // used_by is part of the expectation, so each message has to tell what needs the file. No
    // finding for the ICRP 107 files is expected, because their folder is absent.
    expected.push_back(Problem(Shown(wanted.name), "", {"missing", wanted.used_by}));
  }
  expected.push_back(Warning("Input/*.inp", "", {"no Input folder"}));
  EXPECT_TRUE(testing::FindsExactly(report.files, expected));
}

}  // namespace
}  // namespace radikon::filguard
