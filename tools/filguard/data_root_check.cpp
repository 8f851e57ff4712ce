#include "data_root_check.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "data/data_files.h"
#include "data/record_file.h"
#include "data_file_list.h"
#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "index_check.h"
#include "inhalation/size_dialogs.h"
#include "pointer_check.h"
#include "record_shape.h"
#include "table_checks.h"
#include "text_checks.h"

namespace radikon::filguard {

namespace {

// A fixed-record file as read for the checks: all its bytes are in memory, so that the shape
// check and the thousands of pointer checks each touch the disk once.
struct LoadedRecords {
  FileCheck* check = nullptr;
  std::unique_ptr<RecordFile> file;
  RecordShape shape;
  std::int64_t first_data_record = 1;
};

std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

// The path below the root as it stands on disk, "/" between the parts.
std::string ShownOnDisk(const DataRoot& root, const std::filesystem::path& path) {
  return path.lexically_relative(root.Path()).generic_string();
}

// Locates a file; a file that exists only in another letter case is noted, not refused.
std::optional<std::filesystem::path> Locate(const DataRoot& root, std::string_view folder,
                                            std::string_view name, FileCheck& check) {
  auto path = root.Find(folder, name);
  if (path) {
    const std::string on_disk = ShownOnDisk(root, *path);
    if (on_disk != check.shown_path) check.found_as = on_disk;
  }
  return path;
}

LoadedRecords LoadRecords(const std::filesystem::path& path, const DataFile& wanted,
                          FileCheck& check) {
  LoadedRecords loaded;
  loaded.first_data_record = wanted.first_data_record;
  auto bytes = ReadBytes(path);
  if (!bytes) {
    check.Problem("", "the file cannot be read");
    return loaded;
  }
  loaded.shape = CheckRecordShape(*bytes, wanted.record_length, check);
  if (loaded.shape.usable) {
    loaded.check = &check;
    loaded.file =
        std::make_unique<RecordFile>(MemorySource(std::move(*bytes)), wanted.record_length);
  }
  return loaded;
}

PointerTarget TargetOf(const std::map<std::string, LoadedRecords, std::less<>>& loaded,
                       std::string_view name) {
  const auto it = loaded.find(name);
  if (it == loaded.end() || it->second.file == nullptr) return {};
  const LoadedRecords& l = it->second;
  return PointerTarget{l.check, l.file.get(), l.shape.complete_records, l.first_data_record};
}

PointerTargets Targets(const std::map<std::string, LoadedRecords, std::less<>>& loaded) {
  PointerTargets t;
  t.decay = TargetOf(loaded, kDecayFile.name);
  for (int i = 0; i < kExternalTableCount; ++i) {
    t.external[static_cast<std::size_t>(i)] = TargetOf(loaded, ExternalTableFile(i + 1));
  }
  t.external_risk = TargetOf(loaded, kExternalRiskFile.name);
  t.ingestion_dose = TargetOf(loaded, kIngestionHdbFile.name);
  t.ingestion_acute = TargetOf(loaded, kIngestionIntFile.name);
  t.ingestion_risk = TargetOf(loaded, kIngestionRiskFile.name);
  for (std::size_t r = 0; r < kRegionCount; ++r) {
    t.region_dose[r] = TargetOf(loaded, RegionFile(kRegionCodes[r], DoseKind::kCommitted));
    t.region_acute[r] = TargetOf(loaded, RegionFile(kRegionCodes[r], DoseKind::kAcute));
  }
  t.vapor_dose = TargetOf(loaded, kVaporHdbFile.name);
  t.vapor_acute = TargetOf(loaded, kVaporIntFile.name);
  t.inhalation_risk = TargetOf(loaded, kInhalationRiskFile.name);
  return t;
}

// The program's own readers refuse some files outright. Filguard's checks look further than
// they do; should a reader still refuse a file in which the checks found nothing, its reason is
// reported as it stands, so that a file RADIKON refuses never passes.
void ReportRefusal(const std::optional<std::string>& refusal, FileCheck& check) {
  if (refusal && check.Problems() == 0) {
    check.Problem("", "RADIKON refuses the file: " + *refusal);
  }
}

std::optional<std::string> IndexRefusal(const DataRoot& root) {
  std::string problem;
  if (OpenNuclideIndex(root, &problem)) return std::nullopt;
  return problem;
}

std::optional<std::string> DepositionRefusal(const RecordFile& file) {
  std::string problem;
  if (ReadDepositionFile(file, &problem)) return std::nullopt;
  return problem;
}

std::optional<std::string> Icrp66Refusal(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string problem;
  if (ParseIcrp66Table(in, &problem)) return std::nullopt;
  return problem;
}

std::optional<std::string> AerosolRefusal(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string problem;
  if (ParseAerosolDefinition(in, &problem)) return std::nullopt;
  return problem;
}

void CheckInputFolder(const DataRoot& root, std::vector<FileCheck>& files) {
  const auto names = AerosolFileNames(root);
  if (names.empty()) {
    FileCheck folder{std::string(kInputFolder) + "/*.inp", "", {}};
    folder.Warning("", FindEntryIgnoringCase(root.Path(), kInputFolder)
                           ? "the Input folder holds no aerosol definition files, so the "
                             "Arbitrary size case has none to offer"
                           : "there is no Input folder, so the Arbitrary size case has no "
                             "aerosol definition files to offer");
    files.push_back(std::move(folder));
    return;
  }
  for (const auto& name : names) {
    FileCheck check{std::string(kInputFolder) + "/" + name, "", {}};
    const auto path = Locate(root, kInputFolder, name, check);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
      check.Problem("", "the file cannot be read");
    } else {
      CheckAerosolFile(in, check);
      ReportRefusal(AerosolRefusal(*path), check);
    }
    files.push_back(std::move(check));
  }
}

}  // namespace

CheckReport CheckDataRoot(const DataRoot& root) {
  const auto& data_files = RequiredDataFiles();
  CheckReport report;
  // The entries of DATA/ first, all at once: the pointer checks keep pointers to them (the
  // aerosol files are added when those checks are done).
  report.files.reserve(data_files.size());
  for (const auto& wanted : data_files) {
    report.files.push_back(FileCheck{DataRoot::ShownPath(kDataFolder, wanted.name), "", {}});
  }

  std::map<std::string, LoadedRecords, std::less<>> loaded;
  std::vector<std::optional<std::filesystem::path>> paths;
  for (std::size_t i = 0; i < data_files.size(); ++i) {
    const DataFile& wanted = data_files[i];
    FileCheck& check = report.files[i];
    paths.push_back(Locate(root, kDataFolder, wanted.name, check));
    if (!paths.back()) {
      check.Problem("", "the file is missing; " + wanted.used_by + " cannot work without it");
      continue;
    }
    if (wanted.record_length > 0) loaded[wanted.name] = LoadRecords(*paths.back(), wanted, check);
  }

  const PointerTargets targets = Targets(loaded);
  for (std::size_t i = 0; i < data_files.size(); ++i) {
    const DataFile& wanted = data_files[i];
    FileCheck& check = report.files[i];
    if (!paths[i]) continue;
    switch (wanted.kind) {
      case FileKind::kIndex: {
        const LoadedRecords& index = loaded[wanted.name];
        if (!index.file) break;
        for (const auto& nuclide : CheckIndex(*index.file, index.shape.complete_records, check)) {
          CheckNuclidePointers(nuclide, targets, check);
        }
        ReportRefusal(IndexRefusal(root), check);
        break;
      }
      case FileKind::kDepositionTable: {
        const LoadedRecords& table = loaded[wanted.name];
        if (!table.file) break;
        CheckDepositionTable(*table.file, table.shape.complete_records, check);
        ReportRefusal(DepositionRefusal(*table.file), check);
        break;
      }
      case FileKind::kIcrp66Table: {
        std::ifstream in(*paths[i], std::ios::binary);
        CheckIcrp66Table(in, check);
        ReportRefusal(Icrp66Refusal(*paths[i]), check);
        break;
      }
      case FileKind::kDescriptiveText: {
        std::ifstream in(*paths[i], std::ios::binary);
        CheckDescriptiveText(in, check);
        break;
      }
      case FileKind::kRecords:
        break;  // checked through the pointers of the index
    }
  }
  CheckInputFolder(root, report.files);
  return report;
}

}  // namespace radikon::filguard
