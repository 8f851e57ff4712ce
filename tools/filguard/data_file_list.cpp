/*
 * Builds the table that drives the check of DATA/: for each file its kind, its record length, the
 * first record that holds data and the reports that need it. BuildList fixes the order, and
 * CheckDataRoot walks the table in that order both to open the files and to report them.
 */
#include "data_file_list.h"

#include "data/data_files.h"

namespace radikon::filguard {

namespace {

// Records 1 and 2 of the dose-coefficient files are a title and the column names.
constexpr std::int64_t kFirstDoseRecord = 3;
// Record 3 of the first external table holds the organ names of all seven.
constexpr std::int64_t kFirstExternalRecord = 4;

std::vector<DataFile> BuildList() {
  std::vector<DataFile> files;
  const auto records = [&](const RecordFileSpec& spec, std::int64_t first, std::string used_by) {
    // The used_by text is put into "the file is missing; ... cannot work without it", so it must
    // be a noun phrase that fits there.
    files.push_back(DataFile{std::string(spec.name), FileKind::kRecords, spec.record_length, first,
                             std::move(used_by)});
  };
  // The index must stay first: checking it follows its pointers and adds findings to the record
  // files, and a record file listed earlier would be reported as done before those findings exist.
  files.push_back(DataFile{std::string(kIndexFile.name), FileKind::kIndex, kIndexFile.record_length,
                           2, "every list of radionuclides and every report"});
  records(kDecayFile, 1, "the decay data report");
  for (int t = 1; t <= kExternalTableCount; ++t) {
    // Only table 1 starts at record 4; the other tables hold data from record 1.
    records({ExternalTableFile(t), kExternalRecordLength}, t == 1 ? kFirstExternalRecord : 1,
            "the external dose report");
  }
  records(kExternalRiskFile, 1, "the external risk report");
  records(kIngestionHdbFile, kFirstDoseRecord, "the committed ingestion dose report");
  records(kIngestionIntFile, kFirstDoseRecord, "the 30-day ingestion dose report");
  records(kIngestionRiskFile, 1, "the ingestion risk report");
  for (const auto region : kRegionCodes) {
    records({RegionFile(region, DoseKind::kCommitted), kRegionHdbLayout.record_length},
            kFirstDoseRecord, "the committed inhalation dose reports");
  }
  for (const auto region : kRegionCodes) {
    records({RegionFile(region, DoseKind::kAcute), kRegionIntLayout.record_length},
            kFirstDoseRecord, "the 30-day inhalation dose reports");
  }
  records(kVaporHdbFile, kFirstDoseRecord, "the committed vapour dose tables");
  records(kVaporIntFile, kFirstDoseRecord, "the 30-day vapour dose tables");
  records(kInhalationRiskFile, 1, "the inhalation risk report");
  files.push_back(DataFile{std::string(kDepositionFile.name), FileKind::kDepositionTable,
                           kDepositionFile.record_length, 1,
                           "the inhalation reports of the Mono dispersed, User LogNormal and "
                           "Arbitrary size cases"});
  // A record length of 0 marks a text file: CheckDataRoot loads records only for lengths above 0
  // and reads these files as streams.
  files.push_back(DataFile{std::string(kIcrp66File), FileKind::kIcrp66Table, 0, 1,
                           "the inhalation reports of the ICRP AMAD size case"});
  files.push_back(DataFile{std::string(kIngestionDescriptionsFile), FileKind::kDescriptiveText, 0,
                           1, "the ingestion dose reports (descriptions of the f1 values)"});
  files.push_back(DataFile{std::string(kInhalationDescriptionsFile), FileKind::kDescriptiveText, 0,
                           1,
                           "the inhalation dose reports (descriptions of the chemical "
                           "forms)"});
  files.push_back(DataFile{std::string(kVaporDescriptionsFile), FileKind::kDescriptiveText, 0, 1,
                           "the vapour tables and the inhalation risk report (descriptions "
                           "of the vapour forms)"});
  return files;
}

}  // namespace

const std::vector<DataFile>& RequiredDataFiles() {
  // Built at the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<DataFile> files = BuildList();
  return files;
}

}  // namespace radikon::filguard
