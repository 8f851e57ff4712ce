#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/problem.h"
#include "plot/plot.h"

namespace radikon::plot {

// The kinds of picture file PLplot writes for the plot commands, each through its cairo driver.
enum class PlotFileFormat { kSvg, kPng, kPdf };

// The format a file name asks for by its extension (".svg", ".png", ".pdf", any case).
std::optional<PlotFileFormat> PlotFileFormatOf(const std::filesystem::path& file);
// "svg", "png", "pdf".
std::string_view FormatName(PlotFileFormat format);

// Draws `plot` with PLplot into `file`: the title, each panel's axes (log where they say so),
// labels with units, curves, a legend to the right of each panel so that it never covers a
// curve, the data's source and what the values are (illustrative values say so across the
// picture). The picture is drawn into a new file beside `file` and takes its place only when
// it is whole, so a failure leaves `file` as it was. Needs no display. Returns false, with the
// reason in `problem`, when the file cannot be written (an output not written) or PLplot's cairo
// driver is missing (a problem of the system).
bool WritePlotFile(const Plot& plot, const std::filesystem::path& file, PlotFileFormat format,
                   Problem* problem);

}  // namespace radikon::plot
