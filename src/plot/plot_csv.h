#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plot.h"

namespace radikon::plot {

// The CSV's column names, in order: plot, panel (1 is the top one), curve, style (line, sticks,
// markers), x, x_unit, y, y_unit, note (what the values are, as every command's CSV says it:
// empty for published data and a user's own, NoteOf of export_vocabulary.h otherwise).
const std::vector<std::string>& PlotCsvColumns();

// The numbers behind every curve: one row per point, curves in order, at full precision (the
// shortest text that reads back to the same double). RFC 4180, LF line ends.
void WritePlotCsv(const Plot& plot, std::ostream& out);

// What the values of a plot are, in words for the picture and the CSV: "illustrative values,
// not for dose assessment", the source of computed ones, empty for published data.
std::string OriginText(const DataOrigin& origin);

std::string_view StyleName(CurveStyle style);

}  // namespace radikon::plot
