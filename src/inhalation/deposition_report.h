#pragma once

#include <string>
#include <string_view>

#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"
#include "reports/report_text.h"

namespace radikon {

// The nine regions by the six age groups, with a total row per age.
void WriteDepositionBody(ReportText& report, const DepositionFractions& dep);

// The body under the trimmed nuclide name followed by `title`, and `subtitle` under the first
// word after the name. A `size_note` (a size outside the table its values come from) is one line
// of its own under the subtitle, where it starts.
void WriteDepositionTable(ReportText& report, std::string_view nuclide_name,
                          const DepositionFractions& dep, std::string_view title,
                          std::string_view subtitle, std::string_view size_note = {});

// The aerosol file's part of a report: the line "Processing input file: " and `shown_path`, the
// normalised input table, the mean and median, and the deposition table.
void WriteAerosolDeposition(ReportText& report, std::string_view shown_path,
                            const AerosolDeposition& aerosol);

// Titles and subtitles of the size cases.
inline constexpr std::string_view kMonoDepositionTitle =
    " Mono dispersed Deposition in Regions of Respiratory Tract";
inline constexpr std::string_view kIcrpDepositionTitle =
    " ICRP 66 Aerosol Deposition in Regions of Respiratory Tract";
inline constexpr std::string_view kLogNormalDepositionTitle =
    " User-specific Log-Normal Aerosol Deposition in Regions of Respiratory Tract";
std::string MonoDepositionSubtitle(double ad);
std::string IcrpDepositionSubtitle(double amad);
std::string LogNormalDepositionSubtitle(double amad, double sg);

}  // namespace radikon
