#include "data_root_check.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "data/data_files.h"
#include "data/data_root.h"
#include "data/disk.h"
#include "data/record_file.h"
#include "data/shown_text.h"
#include "data_file_list.h"
#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "index_check.h"
#include "inhalation/size_dialogs.h"
#include "model/icrp107.h"
#include "pointer_check.h"
#include "record_shape.h"
#include "table_checks.h"
#include "text_checks.h"

namespace radikon::filguard {

namespace {

// The checks read a file's records mostly in order (the index from first to last, a nuclide's
// rows one after the other): a block of many records read at once saves a system call a record.
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

// A fixed-record file as read for the checks: opened once, read a record at a time (never held
// whole), with what the pointer checks remember of it.
struct LoadedRecords {
  FileCheck* check = nullptr;
  std::unique_ptr<RecordFile> file;
  RecordShape shape;
  std::int64_t first_data_record = 1;
  const ValueLayout* values = nullptr;
  std::unique_ptr<TargetMemory> memory = std::make_unique<TargetMemory>();
};

// The path below the root as it stands on disk, "/" between the parts.
std::string ShownOnDisk(const DataRoot& root, const std::filesystem::path& path) {
  return path.lexically_relative(root.Path()).generic_string();
}

// Locates a file; a file that exists only in another letter case is noted, not refused.
std::optional<std::filesystem::path> Locate(const DataRoot& root, std::string_view folder,
                                            std::string_view name, FileCheck& check) {
  auto path = root.Find(folder, name);
  if (path) {
    const std::string on_disk = ShownText(ShownOnDisk(root, *path));
    if (on_disk != check.shown_path) check.found_as = on_disk;
  }
  return path;
}

LoadedRecords LoadRecords(const std::filesystem::path& path, const DataFile& wanted,
                          FileCheck& check) {
  LoadedRecords loaded;
  loaded.first_data_record = wanted.first_data_record;
  auto source = OpenFileSource(path, nullptr);
  if (!source) {
    check.Problem("", "the file cannot be read");
    return loaded;
  }
  loaded.shape = CheckRecordShape(*source, wanted.record_length, check);
  if (loaded.shape.usable) {
    loaded.check = &check;
    loaded.file = std::make_unique<RecordFile>(BlockCache(std::move(source), kBlockBytes),
                                               wanted.record_length);
  }
  return loaded;
}

ValueLayout DoseValues(const DoseFileLayout& layout, double largest = 0,
                       std::string arithmetic = "") {
  ValueLayout values{{}, largest, std::move(arithmetic)};
  for (int k = 0; k < layout.columns; ++k) {
    values.fields.push_back(
        Field{layout.values_offset + kValueWidth * static_cast<std::size_t>(k), kValueWidth});
  }
  return values;
}

ValueLayout RiskValues(const RiskLayout& layout) {
  return ValueLayout{{layout.mortality, layout.morbidity}, 0, ""};
}

// The value fields of every file whose records the nuclides reach, by file name. The region
// files' values are multiplied by deposition fractions and added up, and so again for the
// effective dose: their magnitude must leave room for that.
const std::map<std::string, ValueLayout, std::less<>>& ValueLayouts() {
  static const auto layouts = [] {
    std::map<std::string, ValueLayout, std::less<>> all;
    ValueLayout external;
    for (int k = 1; k <= kExternalLayout.columns; ++k) {
      external.fields.push_back(kExternalLayout.ValueField(k));
    }
    for (int t = 1; t <= kExternalTableCount; ++t) all[ExternalTableFile(t)] = external;
    all[std::string(kExternalRiskFile.name)] = RiskValues(kExternalRiskLayout);
    all[std::string(kIngestionRiskFile.name)] = RiskValues(kIngestionRiskLayout);
    all[std::string(kInhalationRiskFile.name)] = RiskValues(kInhalationRiskLayout);
    all[std::string(kIngestionHdbFile.name)] = DoseValues(kIngestionHdbLayout);
    all[std::string(kIngestionIntFile.name)] = DoseValues(kIngestionIntLayout);
    all[std::string(kVaporHdbFile.name)] = DoseValues(kVaporHdbLayout);
    all[std::string(kVaporIntFile.name)] = DoseValues(kVaporIntLayout);
    constexpr double kLargestRegionValue = 1e300;
    for (const auto region : kRegionCodes) {
      all[RegionFile(region, DoseKind::kCommitted)] =
          DoseValues(kRegionHdbLayout, kLargestRegionValue, "the inhalation dose sums");
      all[RegionFile(region, DoseKind::kAcute)] =
          DoseValues(kRegionIntLayout, kLargestRegionValue, "the inhalation dose sums");
    }
    return all;
  }();
  return layouts;
}

PointerTarget TargetOf(const std::map<std::string, LoadedRecords, std::less<>>& loaded,
                       std::string_view name) {
  const auto it = loaded.find(name);
  if (it == loaded.end() || it->second.file == nullptr) return {};
  const LoadedRecords& l = it->second;
  return PointerTarget{l.check,  l.file.get(),  l.shape.complete_records, l.first_data_record,
                       l.values, l.memory.get()};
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
    check.Problem("", "RADIKON refuses the file: " + ShownText(*refusal));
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

void CheckInputFolder(const DataRoot& root, std::vector<FileCheck>& files, const FileDone& done) {
  const auto names = AerosolFileNames(root);
  if (names.empty()) {
    FileCheck folder{std::string(kInputFolder) + "/*.inp", "", {}, {}};
    folder.Warning("", FindEntryIgnoringCase(root.Path(), kInputFolder)
                           ? "the Input folder holds no aerosol definition files, so the "
                             "Arbitrary size case has none to offer"
                           : "there is no Input folder, so the Arbitrary size case has no "
                             "aerosol definition files to offer");
    files.push_back(std::move(folder));
    if (done) done(files.back());
    return;
  }
  for (const auto& name : names) {
    FileCheck check{ShownText(std::string(kInputFolder) + "/" + name), "", {}, {}};
    const auto path = Locate(root, kInputFolder, name, check);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
      check.Problem("", "the file cannot be read");
    } else {
      CheckAerosolFile(in, check);
      // The program's own reader runs too, so that a file RADIKON refuses never passes.
      ReportRefusal(AerosolRefusal(*path), check);
    }
    files.push_back(std::move(check));
    if (done) done(files.back());
  }
}

// The ICRP 107 files of DATA/ICRP107/, where the data root has that folder (a root without it
// serves every report; only radikon-decay needs it, and says so itself): each of the four must
// be there, and the program's own loader must read them. Folder and files are found as the
// loader finds them, in any letter case, so that the check and the programs agree.
void CheckIcrp107Folder(const DataRoot& root, std::vector<FileCheck>& files, const FileDone& done) {
  const auto folder = FindIcrp107Folder(root);
  if (!folder) return;
  const std::size_t first = files.size();
  bool all_there = true;
  for (const std::string_view name :
       {kIcrp107IndexFile, kIcrp107EmissionsFile, kIcrp107SpectraFile, kIcrp107LicenseFile}) {
    FileCheck check{std::string(kIcrp107Folder) + "/" + std::string(name), "", {}, {}};
    const auto file = FindEntryIgnoringCase(root.Files(), *folder, name);
    if (!file || root.Files().KindOf(*file) != EntryKind::kFile) {
      check.Problem("", "the file is missing; radikon-decay cannot work without it");
      all_there = false;
    } else {
      const std::string on_disk = ShownText(ShownOnDisk(root, *file));
      if (on_disk != check.shown_path) check.found_as = on_disk;
    }
    files.push_back(std::move(check));
  }
  if (all_there) {
    Icrp107Error error;
    if (!LoadIcrp107(root, &error)) {
      for (std::size_t i = first; i < files.size(); ++i) {
        if (files[i].shown_path != error.file) continue;
        files[i].Problem(error.line > 0 ? "line " + std::to_string(error.line) : "", error.reason);
      }
    }
  }
  for (std::size_t i = first; i < files.size(); ++i) {
    if (done) done(files[i]);
  }
}

}  // namespace

CheckReport CheckDataRoot(const DataRoot& root, const FileDone& done) {
  const auto& data_files = RequiredDataFiles();
  CheckReport report;
  // The entries of DATA/ first, all at once: the pointer checks keep pointers to them (the
  // aerosol files are added when those checks are done).
  report.files.reserve(data_files.size());
  for (const auto& wanted : data_files) {
    report.files.push_back(FileCheck{DataRoot::ShownPath(kDataFolder, wanted.name), "", {}, {}});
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
    if (wanted.record_length > 0) {
      LoadedRecords& records = loaded[wanted.name] = LoadRecords(*paths.back(), wanted, check);
      const auto& layouts = ValueLayouts();
      if (const auto it = layouts.find(wanted.name); it != layouts.end()) {
        records.values = &it->second;
      }
    }
  }

  // The index comes first in the list; its walk through the nuclide records is the last word on
  // the record files it points into, so every file is done when its turn comes.
  const PointerTargets targets = Targets(loaded);
  for (std::size_t i = 0; i < data_files.size(); ++i) {
    const DataFile& wanted = data_files[i];
    FileCheck& check = report.files[i];
    if (paths[i]) {
      switch (wanted.kind) {
        case FileKind::kIndex: {
          const LoadedRecords& index = loaded[wanted.name];
          if (!index.file) break;
          CheckIndex(*index.file, index.shape.complete_records, check,
                     [&](const IndexedNuclide& nuclide) {
                       CheckNuclidePointers(nuclide, targets, check);
                     });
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
    if (done) done(check);
  }
  CheckInputFolder(root, report.files, done);
  CheckIcrp107Folder(root, report.files, done);
  return report;
}

}  // namespace radikon::filguard
