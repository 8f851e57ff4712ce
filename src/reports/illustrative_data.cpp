#include "reports/illustrative_data.h"

#include <array>
#include <memory>
#include <string>

namespace radikon {

bool HoldsIllustrativeValues(const RecordFile& file) {
  return OriginOfTitle(file.Read(1)).label == DataLabel::kIllustrative;
}

bool HoldsIllustrativeValues(const DataRoot& root, std::span<const RecordFileSpec> files) {
  for (const RecordFileSpec& spec : files) {
    const auto path = root.Find(kDataFolder, spec.name);
    if (!path) continue;
    const std::unique_ptr<RecordFile> file = RecordFile::Open(*path, spec.record_length, nullptr);
    if (file && HoldsIllustrativeValues(*file)) return true;
  }
  return false;
}

bool IllustrativeDataInUse(const DataRoot& root) {
  const std::string external = ExternalTableFile(1);
  const std::string region = RegionFile(kRegionCodes[0], DoseKind::kCommitted);
  const std::array<RecordFileSpec, 4> files = {
      kIngestionHdbFile, RecordFileSpec{external, kExternalRecordLength}, kExternalRiskFile,
      RecordFileSpec{region, kRegionHdbLayout.record_length}};
  return HoldsIllustrativeValues(root, files);
}

void MarkOrigin(ReportText& report, const DataOrigin& origin) {
  switch (origin.label) {
    case DataLabel::kIllustrative:
      report.Line(kIllustrativeReportLine);
      break;
    case DataLabel::kComputed:
      report.Line(origin.source);
      break;
    case DataLabel::kAsPublished:
      break;
  }
}

}  // namespace radikon
