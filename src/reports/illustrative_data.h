#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_files.h"
#include "data/data_root.h"
#include "data/record_file.h"
#include "model/data_origin.h"
#include "reports/report_text.h"

namespace radikon {

// A coefficient file made for trying the program out (the sample data set) says so in its first
// record. Reports made from such a file begin with kIllustrativeReportLine, so that a printed or
// copied report cannot pass for a dose assessment; reports from reference data are unchanged.
inline constexpr std::string_view kIllustrativeReportLine =
    "ILLUSTRATIVE VALUES, NOT REFERENCE DATA: not for dose assessment";
// What the interactive program shows while it works on such data.
inline constexpr std::string_view kIllustrativeStatusText =
    "Sample data set: its values are illustrative, not for dose assessment";
// ... while the external tables are computed ones and the other coefficients illustrative, as in
// the bundled sample (short enough for an 80-column terminal).
inline constexpr std::string_view kIllustrativeAndComputedStatusText =
    "Sample data: internal and risk values illustrative, external ones computed";
// ... while the external tables are computed ones and the rest the user's own.
inline constexpr std::string_view kComputedStatusText =
    "External dose coefficients computed from ICRP 107, not the published tables";

// Whether the file's first record carries kIllustrativeMarker.
bool HoldsIllustrativeValues(const RecordFile& file);

// The same for files of DATA/, opened quietly; a missing or unreadable file counts as not
// illustrative (the report that needs it says that it is missing).
bool HoldsIllustrativeValues(const DataRoot& root, std::span<const RecordFileSpec> files);

// Whether the coefficient files of the data root are illustrative ones: any of the files every
// data set needs carries the marker.
bool IllustrativeDataInUse(const DataRoot& root);

// The note the interactive program shows under its status line for the data root: what its
// coefficient files say their values are (one of the status texts above), or nothing for
// published data and a user's own.
std::string_view DataInUseNote(const DataRoot& root);

// The width the statement of computed values is wrapped to: that of the widest table it heads.
inline constexpr std::size_t kOriginLineWidth = 81;

// `text` in lines of at most `width` characters, broken at blanks (a longer word on a line of
// its own).
std::vector<std::string> WrappedLines(std::string_view text, std::size_t width);

// Begins `report` with what its values are: kIllustrativeReportLine for illustrative values,
// the title that says from what for computed ones (wrapped to kOriginLineWidth), nothing for
// published data and a user's own.
void MarkOrigin(ReportText& report, const DataOrigin& origin);

}  // namespace radikon
