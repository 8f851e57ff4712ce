#include "plot/terminal_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "plot/terminal_text.h"

namespace radikon::plot {
namespace {

// One mark per curve in ASCII, in the order curves come: enough for the curves of any plot of
// the program (a spectrum's kinds of radiation, a dose plot's types and forms with their marks).
constexpr std::string_view kAsciiMarks = "*+ox#@%&=~^$?:;!<>[]{}/";
// Braille lines: solid, dashed, dotted, dash-dotted, long-dashed, short-dashed. Without colour
// they tell the curves apart; with colour they do once the palette comes round again.
constexpr std::string_view kDashes[] = {"", "111100", "100", "11110100", "1111111000", "110"};
constexpr int kDashKinds = 6;
// Stems of sticks, with a period of four dots or less so that one legend cell shows the pattern
// (a spectrum has up to eight kinds of radiation): solid, every other dot, pairs, one in four,
// three in four, the middle two, the ends, the lower two.
constexpr std::string_view kStemDashes[] = {"",     "10",   "1100", "1000",
                                            "1110", "0110", "1001", "0011"};
constexpr int kStemKinds = 8;
// Markers as the dots of their cell (bit dy * 2 + dx), each shape two dots wide so that none is
// taken for a stick's one-column stem: full, upper half, lower half, a diagonal, its mirror, the
// middle rows, the outer rows.
constexpr unsigned kMarkerDots[] = {0xff, 0x0f, 0xf0, 0x99, 0x66, 0x3c, 0xc3};
constexpr int kMarkerKinds = 7;
constexpr std::string_view kIllustrativeCaption = " illustrative values ";
// A plot area narrower than the caption or lower than this says too little to be worth drawing.
constexpr int kLeastAreaColumns = static_cast<int>(kIllustrativeCaption.size()) + 2;
constexpr int kLeastAreaRows = 3;
constexpr int kMostTitleLines = 2;
constexpr int kMostSourceLines = 2;
constexpr std::string_view kLegendGap = "   ";

struct FrameGlyphs {
  std::string_view vertical, left_tick, corner, horizontal, bottom_tick;
};
constexpr FrameGlyphs kBoxGlyphs{"│", "┤", "└", "─", "┬"};
constexpr FrameGlyphs kAsciiGlyphs{"|", "+", "+", "-", "+"};

bool PlaceableOn(Scale scale, double value) {
  return std::isfinite(value) && (scale == Scale::kLinear || value > 0);
}

bool SameAxis(const Axis& a, const Axis& b) {
  return a.label == b.label && a.unit == b.unit && a.scale == b.scale && a.min == b.min &&
         a.max == b.max;
}

size_t PointCount(const Curve& curve) {
  return std::min(curve.x.size(), curve.y.size());
}

bool PointShown(const Panel& panel, const Curve& curve, size_t i) {
  return PlaceableOn(panel.x.scale, curve.x[i]) && PlaceableOn(panel.y.scale, curve.y[i]);
}

// The pens of a plot's curves, one after the other across its panels. Colour and ASCII mark go
// by the curve's place in the plot; without colour, a braille line's dashes, a stick's stem and
// a marker's shape go by its place among the curves of its style, so that no two curves of one
// style look alike until a style has more curves than patterns.
struct PenSequence {
  int index = 0;
  std::array<int, 3> of_style{};
};

Pen PenOfCurve(PenSequence& sequence, CurveStyle style, const TerminalCanvasOptions& options) {
  const int index = sequence.index++;
  const int style_index = sequence.of_style[static_cast<std::size_t>(style)]++;
  Pen pen{.colour = index % kPaletteSize,
          .mark = kAsciiMarks[static_cast<size_t>(index) % kAsciiMarks.size()],
          .dashes = {},
          .stem_dashes = {},
          .marker_dots = 0xff};
  if (options.marks == CellMarks::kBraille) {
    // With colour the palette tells the curves apart until it comes round; without, the dashes
    // of lines and stems and the shapes of markers do it alone.
    const int turn = options.colour ? index / kPaletteSize : style_index;
    pen.dashes = kDashes[turn % kDashKinds];
    pen.stem_dashes = kStemDashes[turn % kStemKinds];
    pen.marker_dots = kMarkerDots[turn % kMarkerKinds];
  }
  return pen;
}

// The pen of a stick's stem: the curve's colour, its stem dashes.
Pen StemPen(const Pen& pen) {
  return Pen{.colour = pen.colour,
             .mark = '|',
             .dashes = pen.stem_dashes,
             .stem_dashes = {},
             .marker_dots = 0xff};
}

// A marker: the braille cell that holds the point, filled in the curve's shape (so it stands out
// from the thin lines), the curve's mark in ASCII.
void DrawMarker(DotCanvas& canvas, int x, int y, const Pen& pen) {
  if (canvas.marks == CellMarks::kAscii) {
    SetDot(canvas, x, y, pen, pen.mark);
    return;
  }
  const int left = x - x % 2, top = y - y % 4;
  for (int dy = 0; dy < 4; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      if (pen.marker_dots & (1u << (dy * 2 + dx)))
        SetDot(canvas, left + dx, top + dy, pen, pen.mark);
    }
  }
}

// The row for a caption centred across the area: the one whose cells under it hide the fewest
// drawn cells, the nearest the middle among equals, so the caption covers as little as it can.
int CaptionRow(const DotCanvas& canvas, int column, size_t length) {
  int best = canvas.rows / 2, best_hidden = -1, best_distance = 0;
  // Within the middle half of the rows: at an edge it would read as a heading.
  for (int row = canvas.rows / 4; row < canvas.rows - canvas.rows / 4; ++row) {
    int hidden = 0;
    for (int at = std::max(0, column);
         at < std::min(canvas.columns, column + static_cast<int>(length)); ++at) {
      const CanvasCell& cell = canvas.cells[static_cast<size_t>(row) * canvas.columns + at];
      hidden += cell.dots != 0 || cell.mark != 0;
    }
    const int distance = std::abs(row - canvas.rows / 2);
    if (best_hidden < 0 || hidden < best_hidden ||
        (hidden == best_hidden && distance < best_distance)) {
      best = row;
      best_hidden = hidden;
      best_distance = distance;
    }
  }
  return best;
}

std::string AxisTitle(const Axis& axis, bool ascii) {
  std::string text = axis.label;
  if (!axis.unit.empty()) text += (text.empty() ? "(" : " (") + axis.unit + ")";
  return PrintableText(text, ascii);
}

std::string SourceText(const Plot& plot) {
  std::string text = plot.source.empty() ? std::string() : "Source: " + plot.source;
  if (plot.origin.label == DataLabel::kComputed) {
    text += text.empty() ? "Values " : "; values ";
    text += "computed by RADIKON from published inputs";
    if (!plot.origin.source.empty()) text += " (" + plot.origin.source + ")";
  }
  return text;
}

// The few cells that stand for a curve in the legend, drawn the way the curve is.
std::string LegendSample(CurveStyle style, const Pen& pen, const TerminalCanvasOptions& options) {
  if (options.marks == CellMarks::kAscii) {
    DotCanvas canvas = MakeCanvas(CellMarks::kAscii, 1, 1);
    SetDot(canvas, 0, 0, pen, pen.mark);
    return CanvasRowText(canvas, 0, options.colour);
  }
  // Four cells show a line's dashes; one shows a stick or a marker.
  DotCanvas canvas = MakeCanvas(CellMarks::kBraille, style == CurveStyle::kLine ? 4 : 1, 1);
  int step = 0;
  switch (style) {
    case CurveStyle::kLine:
      DrawSegment(canvas, 0, 1, 7, 1, pen, step);
      break;
    case CurveStyle::kSticks:
      DrawSegment(canvas, 0, 0, 0, 3, StemPen(pen), step);
      break;
    case CurveStyle::kMarkers:
      DrawMarker(canvas, 0, 0, pen);
      break;
  }
  return CanvasRowText(canvas, 0, options.colour);
}

// Legend entries packed into lines of at most `width` columns.
std::vector<std::string> LegendLines(const Plot& plot, const TerminalCanvasOptions& options) {
  const bool ascii = options.marks == CellMarks::kAscii;
  std::vector<std::string> lines;
  std::string line;
  PenSequence pens;
  for (const Panel& panel : plot.panels) {
    for (const Curve& curve : panel.curves) {
      const Pen pen = PenOfCurve(pens, curve.style, options);
      if (curve.name.empty()) continue;
      const std::string sample = LegendSample(curve.style, pen, options);
      const int room = options.width - DisplayColumns(sample) - 1;
      if (room <= 0) continue;
      const std::string entry = sample + " " + FirstColumns(PrintableText(curve.name, ascii), room);
      if (!line.empty() &&
          DisplayColumns(line) + static_cast<int>(kLegendGap.size()) + DisplayColumns(entry) >
              options.width) {
        lines.push_back(line);
        line.clear();
      }
      if (!line.empty()) line += kLegendGap;
      line += entry;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> AtMost(std::vector<std::string> lines, size_t most) {
  if (lines.size() > most) lines.resize(most);
  return lines;
}

std::string WithoutTrailingBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

struct PreparedPanel {
  const Panel* panel = nullptr;
  AxisSpan x, y;
  bool x_labelled = true;  // the last of a run of panels sharing their x axis
  int rows = 0;
  std::vector<Tick> y_ticks;
};

struct Composition {
  TerminalPlotLayout layout;
  std::vector<std::string> lines;
};

std::vector<PreparedPanel> PreparePanels(const Plot& plot) {
  std::vector<PreparedPanel> prepared(plot.panels.size());
  for (size_t first = 0; first < plot.panels.size();) {
    size_t last = first;
    while (last + 1 < plot.panels.size() &&
           SameAxis(plot.panels[last + 1].x, plot.panels[first].x)) {
      ++last;
    }
    std::vector<double> xs;
    for (size_t p = first; p <= last; ++p) {
      const Panel& panel = plot.panels[p];
      std::vector<double> ys;
      bool sticks = false;
      for (const Curve& curve : panel.curves) {
        sticks = sticks || curve.style == CurveStyle::kSticks;
        for (size_t i = 0; i < PointCount(curve); ++i) {
          if (!PointShown(panel, curve, i)) continue;
          xs.push_back(curve.x[i]);
          ys.push_back(curve.y[i]);
        }
      }
      prepared[p].panel = &panel;
      prepared[p].y = SpanOfAxis(panel.y, ys, sticks);
      prepared[p].x_labelled = p == last;
    }
    const AxisSpan x = SpanOfAxis(plot.panels[first].x, xs, false);
    for (size_t p = first; p <= last; ++p) prepared[p].x = x;
    first = last + 1;
  }
  return prepared;
}

std::vector<Tick> XTicks(const AxisSpan& span, int columns) {
  std::vector<Tick> ticks = TicksOfSpan(span, std::max(2, columns / 8));
  size_t widest = 0;
  for (const Tick& tick : ticks) widest = std::max(widest, tick.label.size());
  // Labels wider than the first guess: fewer of them, so each keeps a gap to the next.
  if (static_cast<int>(ticks.size() * (widest + 2)) > columns) {
    ticks = TicksOfSpan(span, std::max(2, columns / static_cast<int>(widest + 2)));
  }
  return ticks;
}

void DrawCurves(DotCanvas& canvas, const PreparedPanel& prepared, PenSequence& pens,
                const TerminalCanvasOptions& options) {
  const Panel& panel = *prepared.panel;
  const double dot_columns = DotColumns(canvas), dot_rows = DotRows(canvas);
  const auto dot_x = [&](double v) { return FractionAlong(prepared.x, v) * (dot_columns - 1); };
  const auto dot_y = [&](double v) { return (1 - FractionAlong(prepared.y, v)) * (dot_rows - 1); };
  const auto inside = [](double dot, double count) { return dot > -0.5 && dot < count - 0.5; };
  // Sticks stand on zero where the axis shows it, else on its lower end.
  const double foot = prepared.y.scale == Scale::kLog
                          ? dot_rows - 1
                          : dot_y(std::clamp(0.0, prepared.y.low, prepared.y.high));
  for (const Curve& curve : panel.curves) {
    const Pen pen = PenOfCurve(pens, curve.style, options);
    int step = 0;
    bool joined = false;  // the previous point was drawn, so the next joins it
    double last_x = 0, last_y = 0;
    for (size_t i = 0; i < PointCount(curve); ++i) {
      if (!PointShown(panel, curve, i)) {
        joined = false;
        continue;
      }
      const double x = dot_x(curve.x[i]), y = dot_y(curve.y[i]);
      switch (curve.style) {
        case CurveStyle::kLine:
          DrawSegment(canvas, joined ? last_x : x, joined ? last_y : y, x, y, pen, step);
          break;
        case CurveStyle::kSticks: {
          if (!inside(x, dot_columns)) break;
          int stem_step = 0;
          DrawSegment(canvas, x, foot, x, y, StemPen(pen), stem_step);
          if (inside(y, dot_rows) && canvas.marks == CellMarks::kAscii) {
            SetDot(canvas, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), pen,
                   pen.mark);
          }
          break;
        }
        case CurveStyle::kMarkers:
          if (inside(x, dot_columns) && inside(y, dot_rows)) {
            DrawMarker(canvas, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                       pen);
          }
          break;
      }
      joined = true;
      last_x = x;
      last_y = y;
    }
  }
}

Composition Compose(const Plot& plot, const TerminalCanvasOptions& options) {
  Composition out;
  const int width = options.width, height = options.height;
  if (height <= 0) return out;
  const bool ascii = options.marks == CellMarks::kAscii;
  const FrameGlyphs& glyphs = ascii ? kAsciiGlyphs : kBoxGlyphs;
  const auto too_small = [&]() {
    out.layout = {};
    // The longest of these that fits: the size helps whoever can widen the window.
    const std::string messages[] = {"Window too small for the plot (" + std::to_string(width) +
                                        " x " + std::to_string(height) + "): enlarge it",
                                    "Window too small for the plot: enlarge it",
                                    "Window too small for the plot", "Window too small"};
    std::string line = FirstColumns(messages[3], std::max(0, width));
    for (const std::string& message : messages) {
      if (static_cast<int>(message.size()) <= width) {
        line = message;
        break;
      }
    }
    out.lines = {line};
    return out;
  };
  if (width < kLeastAreaColumns) return too_small();

  const std::vector<std::string> title =
      AtMost(WrapToColumns(PrintableText(plot.title, ascii), width), kMostTitleLines);
  const std::vector<std::string> source =
      AtMost(WrapToColumns(PrintableText(SourceText(plot), ascii), width), kMostSourceLines);
  const std::vector<std::string> legend = LegendLines(plot, options);

  std::vector<std::string> lines;
  for (const std::string& line : title) lines.push_back(Centred(line, width));
  if (plot.panels.empty()) {
    lines.push_back("Nothing to draw: the plot has no panels.");
    lines.insert(lines.end(), source.begin(), source.end());
    if (static_cast<int>(lines.size()) > height) return too_small();
    for (std::string& line : lines) out.lines.push_back(FirstColumns(line, width));
    out.layout.fits = true;
    return out;
  }

  std::vector<PreparedPanel> panels = PreparePanels(plot);
  int fixed = static_cast<int>(title.size() + legend.size() + source.size());
  for (const PreparedPanel& panel : panels) fixed += 2 + (panel.x_labelled ? 2 : 0);
  const int free_rows = height - fixed;
  const int count = static_cast<int>(panels.size());
  if (free_rows < count * kLeastAreaRows) return too_small();
  for (int p = 0; p < count; ++p) {
    panels[p].rows = free_rows / count + (p < free_rows % count ? 1 : 0);
    panels[p].y_ticks = TicksOfSpan(panels[p].y, panels[p].rows / 2 + 1);
  }

  // One gutter for all panels, so stacked panels line up on their shared x axis.
  int gutter = 1;
  for (const PreparedPanel& panel : panels) {
    for (const Tick& tick : panel.y_ticks) gutter = std::max(gutter, DisplayColumns(tick.label));
  }
  // Room on the right for half of the last x label, which is centred on the area's last cell.
  int right = 2;
  int columns = width - gutter - 1 - right;
  for (const PreparedPanel& panel : panels) {
    if (!panel.x_labelled) continue;
    const std::vector<Tick> ticks = XTicks(panel.x, columns);
    if (!ticks.empty()) right = std::max(right, DisplayColumns(ticks.back().label) / 2 + 1);
  }
  columns = width - gutter - 1 - right;
  if (columns < kLeastAreaColumns) return too_small();

  PenSequence pens;
  for (const PreparedPanel& panel : panels) {
    DotCanvas canvas = MakeCanvas(options.marks, columns, panel.rows);
    DrawCurves(canvas, panel, pens, options);
    if (plot.origin.label == DataLabel::kIllustrative) {
      const int column = (columns - static_cast<int>(kIllustrativeCaption.size())) / 2;
      WriteCaption(canvas, CaptionRow(canvas, column, kIllustrativeCaption.size()), column,
                   kIllustrativeCaption);
    }
    const int dots_down = DotRows(canvas) / panel.rows;
    const int dots_across = DotColumns(canvas) / columns;

    lines.push_back(FirstColumns(AxisTitle(panel.panel->y, ascii), width));
    out.layout.panels.push_back({.first_line = static_cast<int>(lines.size()),
                                 .first_column = gutter + 1,
                                 .rows = panel.rows,
                                 .columns = columns,
                                 .x = panel.x,
                                 .y = panel.y});
    std::vector<std::string> row_labels(panel.rows);
    for (const Tick& tick : panel.y_ticks) {
      const double dot = (1 - FractionAlong(panel.y, tick.value)) * (DotRows(canvas) - 1);
      const int row = static_cast<int>(std::lround(dot)) / dots_down;
      if (row >= 0 && row < panel.rows && row_labels[row].empty()) row_labels[row] = tick.label;
    }
    for (int row = 0; row < panel.rows; ++row) {
      const std::string& label = row_labels[row];
      std::string line(gutter - DisplayColumns(label), ' ');
      line += label;
      line += label.empty() ? glyphs.vertical : glyphs.left_tick;
      line += CanvasRowText(canvas, row, options.colour);
      lines.push_back(line);
    }

    const std::vector<Tick> x_ticks = XTicks(panel.x, columns);
    std::vector<bool> tick_at(columns, false);
    std::string label_line(width, ' ');
    int free_from = 0;  // the first column a next label may use
    for (const Tick& tick : x_ticks) {
      const double dot = FractionAlong(panel.x, tick.value) * (DotColumns(canvas) - 1);
      const int column = static_cast<int>(std::lround(dot)) / dots_across;
      if (column < 0 || column >= columns) continue;
      tick_at[column] = true;
      const int length = static_cast<int>(tick.label.size());
      if (length > width) continue;
      const int start = std::clamp(gutter + 1 + column - (length - 1) / 2, 0, width - length);
      if (start < free_from) continue;
      label_line.replace(start, length, tick.label);
      free_from = start + length + 1;
    }
    std::string axis_line(gutter, ' ');
    axis_line += glyphs.corner;
    for (int column = 0; column < columns; ++column) {
      axis_line += tick_at[column] ? glyphs.bottom_tick : glyphs.horizontal;
    }
    lines.push_back(axis_line);
    if (panel.x_labelled) {
      lines.push_back(label_line);
      lines.push_back(std::string(gutter + 1, ' ') +
                      Centred(AxisTitle(panel.panel->x, ascii), columns));
    }
  }
  lines.insert(lines.end(), legend.begin(), legend.end());
  lines.insert(lines.end(), source.begin(), source.end());
  for (std::string& line : lines) out.lines.push_back(WithoutTrailingBlanks(std::move(line)));
  out.layout.fits = true;
  return out;
}

}  // namespace

std::vector<std::string> DrawPlot(const Plot& plot, const TerminalCanvasOptions& options) {
  return Compose(plot, options).lines;
}

TerminalPlotLayout LayOutTerminalPlot(const Plot& plot, const TerminalCanvasOptions& options) {
  return Compose(plot, options).layout;
}

}  // namespace radikon::plot
