// Filguard and the loaders on one damaged root: the loaders refuse a nuclide's data where, and
// only where, Filguard finds a problem that the nuclide's record leads to, and for the index
// record in the same words, since both take the spans and counts from one place.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "data/nuclide_index.h"
#include "data_root_check.h"
#include "fixture/fixture_root.h"
#include "model/decay_summary.h"
#include "model/external_coefficients.h"
#include "model/ingestion_coefficients.h"
#include "model/inhalation_coefficients.h"
#include "model/loaded_data.h"
#include "model/risk_coefficients.h"

namespace radikon::filguard {
namespace {

namespace fs = std::filesystem;

// Every loader whose pointer the record sets: the file and problem of each refusal.
std::multimap<std::string, std::string> LoaderRefusals(const DataRoot& root,
                                                       const NuclideRecord& r) {
  LoadedData data(root);
  std::multimap<std::string, std::string> refused;
  const auto note = [&](bool loaded, const LoadError& error) {
    if (!loaded) refused.emplace(error.file, error.problem);
  };
  const DepositionFractions none{};
  LoadError e;
  if (r.DecayRec != 0) note(LoadDecaySummary(data, r, &e).has_value(), e);
  if (r.ExtDoseRec != 0) note(LoadExternalCoefficients(data, r, &e).has_value(), e);
  if (r.ExtRiskRec != 0) note(LoadRiskCoefficients(data, r, Route::kExternal, &e).has_value(), e);
  if (r.IngF1Count != 0) {
    for (const DoseKind kind : {DoseKind::kCommitted, DoseKind::kAcute}) {
      note(LoadIngestionCoefficients(data, r, kind, &e).has_value(), e);
    }
    note(LoadRiskCoefficients(data, r, Route::kIngestion, &e).has_value(), e);
    note(LoadRiskCoefficients(data, r, Route::kInhalation, &e).has_value(), e);
    for (const DoseKind kind : {DoseKind::kCommitted, DoseKind::kAcute}) {
      note(LoadInhalationCoefficients(data, r, kind, none, F1LabelsFrom::kLastRegion, &e)
               .has_value(),
           e);
    }
  }
  return refused;
}

// Filguard's problems that the nuclide's record leads to, by file: those of its index record
// and those its pointers reach.
std::multimap<std::string, std::string> FilguardProblems(const DataRoot& root,
                                                         const std::string& name,
                                                         std::int64_t index_record) {
  const CheckReport report = CheckDataRoot(root);
  const std::string of_index = name + ": ";
  const std::string reached = name + " (index record " + std::to_string(index_record) + ")";
  std::multimap<std::string, std::string> found;
  for (const FileCheck& file : report.files) {
    for (const Finding& finding : file.findings) {
      if (finding.severity != Severity::kProblem) continue;
      const bool index_problem = file.shown_path == "DATA/RADIKON.NDX" &&
                                 finding.where == "record " + std::to_string(index_record) &&
                                 finding.text.rfind(of_index, 0) == 0;
      if (index_problem || finding.text.find(reached) != std::string::npos) {
        found.emplace(file.shown_path, finding.text);
      }
    }
  }
  return found;
}

std::set<std::string> FilesOf(const std::multimap<std::string, std::string>& problems) {
  std::set<std::string> files;
  for (const auto& [file, text] : problems) files.insert(file);
  return files;
}

// Text written over a field of the nuclide's index record, or of a record of a data file that
// the record leads to.
struct Damage {
  const char* name;
  const char* nuclide;
  std::size_t offset;  // of the field written
  std::size_t width;
  const char* text;
  const char* file = "RADIKON.NDX";
  std::size_t record_length = kIndexFile.record_length;
  int NuclideRecord::*pointer = nullptr;  // the record written: the one this field points to
};

TEST(LoaderAgreementTest, FilguardFindsWhatTheLoadersRefuseAndNothingElse) {
  const Damage cases[] = {
      {"nothing damaged", "Cs-137", 0, 0, ""},
      {"four inhalation sets", "Cs-137", 67, 2, " 4"},
      {"no inhalation sets", "Pu-239", 67, 2, " 0"},
      {"more f1 values than the data hold", "Pu-239", 47, 2, " 7"},
      {"a negative f1 count", "Cs-137", 47, 2, "-1"},
      {"a negative number of vapour forms", "I-131", 87, 2, "-1"},
      {"more vapour forms than the vapour files hold", "I-131", 87, 2, "40"},
      {"a negative number of decay lines", "Cs-137", 95, 3, " -2"},
      {"decay lines past the end of the summary", "Cs-137", 95, 3, "999"},
      {"ingestion rows past the end of their file", "Cs-137", 29, 6, " 99999"},
      {"30-day inhalation rows past the end of the region files", "Pu-239", 61, 6, " 99999"},
      {"the external record among the organ names", "Cs-137", 18, 5, "    3"},
      // The LET count of a set's first row governs the set in RK_ING.INT, each row's own in the
      // region files; a blank, 0 or 3 where it governs says nothing of the rows that follow.
      {"a blank LET count that governs a 30-day ingestion set", "Pu-239", 20, 3, "   ",
       "RK_ING.INT", kIngestionIntLayout.record_length, &NuclideRecord::IngAcuteRec},
      {"a LET count of 0 that governs a 30-day ingestion set", "Cs-137", 20, 3, "  0", "RK_ING.INT",
       kIngestionIntLayout.record_length, &NuclideRecord::IngAcuteRec},
      {"a LET count of 3 in a region file", "Pu-239", 23, 1, "3", "ET1.INT",
       kRegionIntLayout.record_length, &NuclideRecord::InhAcuteRec},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    testing::WriteFixtureRoot(dir.Path());
    const fs::path index_path = dir.Path() / "DATA" / "RADIKON.NDX";
    std::int64_t n = 0;
    {
      const auto index = NuclideIndex::Open(index_path, nullptr);
      n = index->FindNuclideRecord(PadNuclideName(c.nuclide));
      ASSERT_NE(n, 0);
    }
    std::int64_t written = n;
    if (c.pointer != nullptr) {
      const auto index = NuclideIndex::Open(index_path, nullptr);
      written = index->ReadRecord(n).*c.pointer;
    }
    const fs::path path = dir.Path() / "DATA" / c.file;
    std::string bytes = testing::ReadFile(path);
    bytes.replace(static_cast<std::size_t>(written - 1) * c.record_length + c.offset, c.width,
                  c.text);
    testing::WriteFile(path, bytes);
    NuclideRecord record;
    {
      const auto index = NuclideIndex::Open(index_path, nullptr);
      record = index->ReadRecord(n);
    }

    const DataRoot root(dir.Path());
    const auto refused = LoaderRefusals(root, record);
    const auto found = FilguardProblems(root, c.nuclide, n);
    // Each file a loader refuses holds a problem Filguard finds there (a loader stops at the
    // first, Filguard goes on through the other region files), and Filguard finds none where
    // every loader reads.
    const std::set<std::string> refused_files = FilesOf(refused);
    const std::set<std::string> found_files = FilesOf(found);
    for (const std::string& file : refused_files) {
      EXPECT_EQ(found_files.count(file), 1u) << file << ": " << refused.find(file)->second;
    }
    EXPECT_EQ(refused.empty(), found.empty()) << (found.empty() ? "" : found.begin()->second);
    if (std::string_view(c.text).empty()) {
      EXPECT_TRUE(refused.empty()) << refused.begin()->first << ": " << refused.begin()->second;
      EXPECT_TRUE(found.empty()) << found.begin()->first << ": " << found.begin()->second;
    }
    // The index record's problems in the same words.
    std::set<std::string> loader_words;
    for (auto [it, end] = refused.equal_range("DATA/RADIKON.NDX"); it != end; ++it) {
      const std::string prefix = "the record of " + std::string(c.nuclide) + ": ";
      ASSERT_EQ(it->second.rfind(prefix, 0), 0u) << it->second;
      loader_words.insert(it->second.substr(prefix.size()));
    }
    std::set<std::string> filguard_words;
    for (auto [it, end] = found.equal_range("DATA/RADIKON.NDX"); it != end; ++it) {
      filguard_words.insert(it->second.substr(std::string(c.nuclide).size() + 2));
    }
    EXPECT_EQ(loader_words, filguard_words);
  }
}

}  // namespace
}  // namespace radikon::filguard
