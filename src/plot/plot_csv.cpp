/*
 * Writes a plot's points as CSV text and supplies the words that name a curve's style and the
 * origin of its values. WritePlotCsv gathers the header and the rows in one string and hands it to
 * the stream curve by curve; each row repeats its units and note, so it can be read alone.
 */
#include "plot/plot_csv.h"

#include "reports/export_vocabulary.h"

namespace radikon::plot {

const std::vector<std::string>& PlotCsvColumns() {
  static const std::vector<std::string> columns = {
      "plot",  "panel",  "curve",
      "style", "x",      "x_unit",
      "y",     "y_unit", std::string(export_name::kNote)};
  return columns;
}

std::string OriginText(const DataOrigin& origin) {
  switch (origin.label) {
    case DataLabel::kIllustrative:
      return "illustrative values, not for dose assessment";
    case DataLabel::kComputed:
      return origin.source;
    case DataLabel::kAsPublished:
      break;
  }
  // Reached for published data; DrawPage then leaves out the line under the title.
  return {};
}

std::string_view StyleName(CurveStyle style) {
  switch (style) {
    case CurveStyle::kLine:
      return "line";
    case CurveStyle::kSticks:
      return "sticks";
    case CurveStyle::kMarkers:
      return "markers";
  }
  return "line";
}

void WritePlotCsv(const Plot& plot, std::ostream& out) {
  std::string text;
  for (std::size_t c = 0; c < PlotCsvColumns().size(); ++c) {
    if (c > 0) text += ',';
    AppendCsvField(PlotCsvColumns()[c], text);
  }
  text += '\n';
  // The note every command's CSV gives such values, not the picture's shorter words.
  const std::string_view note = NoteOf(plot.origin);
  for (std::size_t p = 0; p < plot.panels.size(); ++p) {
    const Panel& panel = plot.panels[p];
    for (const Curve& curve : panel.curves) {
      // Stops at the shorter of x and y, so a point lacking its partner gets no row.
      for (std::size_t i = 0; i < curve.x.size() && i < curve.y.size(); ++i) {
        AppendCsvField(plot.kind, text);
        text += ',';
        text += std::to_string(p + 1);
        text += ',';
        AppendCsvField(curve.name, text);
        text += ',';
        // Written without AppendCsvField, as the fixed style words hold no comma or quote.
        text += StyleName(curve.style);
        text += ',';
        AppendShortest(curve.x[i], text);
        text += ',';
        AppendCsvField(panel.x.unit, text);
        text += ',';
        AppendShortest(curve.y[i], text);
        text += ',';
        AppendCsvField(panel.y.unit, text);
        text += ',';
        AppendCsvField(note, text);
        text += '\n';
      }
      // A curve's rows go out together, so that the text held stays small.
      out << text;
      text.clear();
    }
  }
  // With no curves at all the header is still held here, so this writes it.
  out << text;
}

}  // namespace radikon::plot
