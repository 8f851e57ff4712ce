/*
 * Reads what a data file's first record says about its values and turns it into report headings
 * and status notes. LabelOf opens a file and classifies its title; the checks on a data root build
 * on it, while MarkOrigin works from an origin that the caller has already loaded.
 */
#include "reports/illustrative_data.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace radikon {

bool HoldsIllustrativeValues(const RecordFile& file) {
  return OriginOfTitle(file.Read(1)).label == DataLabel::kIllustrative;
}

namespace {

// The label of a file of DATA/, opened quietly; a missing or unreadable file has none.
DataLabel LabelOf(const DataRoot& root, const RecordFileSpec& spec) {
  auto source = root.Open(kDataFolder, spec.name);
  // A file that cannot be opened gets the label that causes no note or heading.
  if (!source) return DataLabel::kAsPublished;
  const RecordFile file(std::move(source), spec.record_length);
  return OriginOfTitle(file.Read(1)).label;
}

}  // namespace

bool HoldsIllustrativeValues(const DataRoot& root, std::span<const RecordFileSpec> files) {
  for (const RecordFileSpec& spec : files) {
    if (LabelOf(root, spec) == DataLabel::kIllustrative) return true;
  }
  return false;
}

bool IllustrativeDataInUse(const DataRoot& root) {
  const std::string external = ExternalTableFile(1);
  const std::string region = RegionFile(kRegionCodes[0], DoseKind::kCommitted);
  // External table 1 and the committed file of the first region stand in for the other tables and
  // regions, which are not opened here.
  const std::array<RecordFileSpec, 4> files = {
      kIngestionHdbFile, RecordFileSpec{external, kExternalRecordLength}, kExternalRiskFile,
      RecordFileSpec{region, kRegionHdbLayout.record_length}};
  return HoldsIllustrativeValues(root, files);
}

std::string_view DataInUseNote(const DataRoot& root) {
  const bool illustrative = IllustrativeDataInUse(root);
  const bool computed =
      LabelOf(root, RecordFileSpec{ExternalTableFile(1), kExternalRecordLength}) ==
      DataLabel::kComputed;
  // Tested first, since either single test below would also match and hide the other half of the
  // note.
  if (illustrative && computed) return kIllustrativeAndComputedStatusText;
  if (illustrative) return kIllustrativeStatusText;
  if (computed) return kComputedStatusText;
  return {};
}

std::vector<std::string> WrappedLines(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    // After the blanks are skipped, this holds only at the end of the text, so trailing blanks add
    // no word.
    if (end == at) break;
    const std::string_view word = text.substr(at, end - at);
    // The 1 is the joining blank: at width 10, "aaaa bbbb" (9) cannot take "cc", as 9 + 1 + 2 =
    // 12. An empty line accepts a word of any length, so a long one is not preceded by an empty
    // line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      // A moved-from string has no specified content, so it is emptied before reuse.
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    at = end;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void MarkOrigin(ReportText& report, const DataOrigin& origin) {
  switch (origin.label) {
    case DataLabel::kIllustrative:
      report.Line(kIllustrativeReportLine);
      break;
    case DataLabel::kComputed:
      for (const std::string& line : WrappedLines(origin.source, kOriginLineWidth)) {
        report.Line(line);
      }
      break;
    case DataLabel::kAsPublished:
      break;
  }
}

}  // namespace radikon
