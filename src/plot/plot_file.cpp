#include "plot/plot_file.h"

#include <plplot.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "data/ascii.h"
#include "plot/plot_csv.h"

namespace radikon::plot {

namespace {

namespace fs = std::filesystem;

// The page, in pixels for PNG (cairo takes them as points for SVG and PDF).
constexpr PLINT kPageWidth = 1200;
constexpr PLINT kPageHeight = 800;

// The colour map: background, text and axes, grid, the illustrative mark, its words, then the
// curves (ten colours that stay apart on white and in grey print).
constexpr int kBackground = 0;
constexpr int kInk = 1;
constexpr int kGrid = 2;
constexpr int kWatermark = 3;
constexpr int kWarning = 4;
constexpr int kFirstCurveColour = 5;
constexpr int kColours = 16;
constexpr std::array<std::array<int, 3>, 10> kCurveColours = {{{31, 119, 180},
                                                               {255, 127, 14},
                                                               {44, 160, 44},
                                                               {214, 39, 40},
                                                               {148, 103, 189},
                                                               {140, 86, 75},
                                                               {227, 119, 194},
                                                               {80, 80, 80},
                                                               {188, 189, 34},
                                                               {23, 190, 207}}};

// Text sizes, as factors of PLplot's default character height (too large for a page this size).
constexpr double kTextScale = 0.62;
void TextSize(double factor) {
  plschr(0, kTextScale * factor);
}

// The part of the page the panels take; the legends stand to the right of it.
constexpr double kPanelsLeft = 0.10;
constexpr double kPanelsRight = 0.68;
constexpr double kPanelsBottom = 0.11;
constexpr double kPanelsTop = 0.84;
constexpr double kPanelGap = 0.07;

// A log axis from its data shows at most this many decades below its largest value, so that a
// tiny member of a chain does not squeeze the rest into a line.
constexpr double kMostDecades = 12;

// "um" in a label or a legend reads as the micrometre it is.
std::string Shown(std::string_view text) {
  std::string shown;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool word_start = i == 0 || !IsAsciiLetter(text[i - 1]);
    const bool word_end = i + 2 >= text.size() || !IsAsciiLetter(text[i + 2]);
    if (word_start && word_end && text.substr(i, 2) == "um") {
      shown += "\xC2\xB5m";
      i += 2;
    } else {
      shown += text[i++];
    }
  }
  return shown;
}

std::string AxisLabel(const Axis& axis) {
  std::string label = Shown(axis.label);
  if (!axis.unit.empty()) label += " (" + Shown(axis.unit) + ")";
  return label;
}

// The window of an axis: log10 of the range for a log axis.
struct Range {
  double lo = 0;
  double hi = 1;
};

Range AxisRange(const Axis& axis, const Panel& panel, bool horizontal) {
  const bool log = axis.scale == Scale::kLog;
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  for (const Curve& curve : panel.curves) {
    for (const double v : horizontal ? curve.x : curve.y) {
      if (!std::isfinite(v) || (log && v <= 0)) continue;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  const bool have_data = lo <= hi;
  if (log) {
    double from = axis.min && *axis.min > 0 ? *axis.min : (have_data ? lo : 0.1);
    double to = axis.max && *axis.max > 0 ? *axis.max : (have_data ? hi : 10);
    if (!axis.min) from = std::max(from, to * std::pow(10.0, -kMostDecades));
    Range range{std::log10(from), std::log10(to)};
    // Whole decades where the data decide, so that the ends carry labels.
    if (!axis.min) range.lo = std::floor(range.lo + 1e-9);
    // A value axis keeps a little room above its largest value: a curve at a whole decade (an
    // activity that stays at its start) would otherwise run along the frame, unseen.
    if (!axis.max) range.hi = std::ceil(range.hi + (horizontal ? -1e-9 : 0.05));
    if (!(range.hi > range.lo)) {
      range.lo -= 1;
      range.hi += 1;
    }
    return range;
  }
  Range range{axis.min ? *axis.min : (have_data ? std::min(lo, 0.0) : 0.0),
              axis.max ? *axis.max : (have_data ? hi * 1.05 : 1.0)};
  if (!(range.hi > range.lo)) range.hi = range.lo + 1;
  return range;
}

// Where a value stands in the window; nothing for one a log axis cannot show.
std::optional<double> Place(double v, Scale scale) {
  if (!std::isfinite(v)) return std::nullopt;
  if (scale == Scale::kLog) {
    if (v <= 0) return std::nullopt;
    return std::log10(v);
  }
  return v;
}

struct CurveLook {
  int colour = kInk;
  int line_style = 1;
};

// Lines and sticks take the colours in turn (and a dashed line once they are used up);
// markers the colour of the curve whose name begins theirs ("Type F at 1 and 5 um" that of
// "Type F"), else the ink.
std::vector<CurveLook> Looks(const Panel& panel) {
  std::vector<CurveLook> looks(panel.curves.size());
  std::size_t next = 0;
  for (std::size_t c = 0; c < panel.curves.size(); ++c) {
    if (panel.curves[c].style == CurveStyle::kMarkers) continue;
    looks[c].colour = kFirstCurveColour + static_cast<int>(next % kCurveColours.size());
    looks[c].line_style = 1 + static_cast<int>((next / kCurveColours.size()) % 8);
    ++next;
  }
  for (std::size_t c = 0; c < panel.curves.size(); ++c) {
    if (panel.curves[c].style != CurveStyle::kMarkers) continue;
    for (std::size_t o = 0; o < panel.curves.size(); ++o) {
      const Curve& other = panel.curves[o];
      if (other.style != CurveStyle::kMarkers &&
          panel.curves[c].name.starts_with(other.name + " ")) {
        looks[c].colour = looks[o].colour;
      }
    }
  }
  return looks;
}

constexpr PLINT kMarkerSymbol = 17;  // a filled circle

void DrawCurve(const Curve& curve, const Panel& panel, const Range& y_range,
               const CurveLook& look) {
  plcol0(look.colour);
  pllsty(look.line_style);
  std::vector<PLFLT> xs, ys;
  const auto flush = [&] {
    if (xs.size() > 1) plline(static_cast<PLINT>(xs.size()), xs.data(), ys.data());
    xs.clear();
    ys.clear();
  };
  const std::size_t n = std::min(curve.x.size(), curve.y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = Place(curve.x[i], panel.x.scale);
    const auto y = Place(curve.y[i], panel.y.scale);
    switch (curve.style) {
      case CurveStyle::kLine:
        // A point the axis cannot show breaks the line.
        if (x && y) {
          xs.push_back(*x);
          ys.push_back(*y);
        } else {
          flush();
        }
        break;
      case CurveStyle::kSticks:
        if (x && y) pljoin(*x, y_range.lo, *x, *y);
        break;
      case CurveStyle::kMarkers:
        if (x && y) {
          PLFLT px = *x, py = *y;
          plpoin(1, &px, &py, kMarkerSymbol);
        }
        break;
    }
  }
  flush();
  pllsty(1);
}

void DrawLegend(const Panel& panel, const std::vector<CurveLook>& looks) {
  const auto n = static_cast<PLINT>(panel.curves.size());
  if (n == 0) return;
  std::vector<std::string> names;
  std::vector<const char*> texts, symbols;
  std::vector<PLINT> options, text_colours, line_colours, line_styles, symbol_colours,
      symbol_numbers;
  std::vector<PLFLT> line_widths, symbol_scales;
  for (const Curve& curve : panel.curves) names.push_back(Shown(curve.name));
  for (PLINT c = 0; c < n; ++c) {
    const Curve& curve = panel.curves[static_cast<std::size_t>(c)];
    const CurveLook& look = looks[static_cast<std::size_t>(c)];
    texts.push_back(names[static_cast<std::size_t>(c)].c_str());
    options.push_back(curve.style == CurveStyle::kMarkers ? PL_LEGEND_SYMBOL : PL_LEGEND_LINE);
    text_colours.push_back(kInk);
    line_colours.push_back(look.colour);
    line_styles.push_back(look.line_style);
    line_widths.push_back(curve.style == CurveStyle::kSticks ? 1.5 : 2.0);
    symbol_colours.push_back(look.colour);
    symbol_scales.push_back(1.4);
    symbol_numbers.push_back(1);
    symbols.push_back("#(850)");
  }
  PLFLT width = 0, height = 0;
  pllegend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
           PL_POSITION_RIGHT | PL_POSITION_OUTSIDE | PL_POSITION_VIEWPORT, 0.03, 0.0, 0.07,
           kBackground, kInk, 1, 0, 0, n, options.data(), 1.0, 0.95 * kTextScale, 2.0, 0.0,
           text_colours.data(), texts.data(), nullptr, nullptr, nullptr, nullptr,
           line_colours.data(), line_styles.data(), line_widths.data(), symbol_colours.data(),
           symbol_scales.data(), symbol_numbers.data(), symbols.data());
}

// A log axis labels every decade while they are few, every second or third when many (a label
// a decade over twelve decades runs the labels into each other); 0 leaves it to PLplot.
PLFLT TickStep(const Axis& axis, const Range& range) {
  if (axis.scale != Scale::kLog) return 0;
  const double decades = range.hi - range.lo;
  return decades > 7 ? std::ceil(decades / 6) : 0;
}

void DrawPanel(const Panel& panel, double bottom, double top, bool last) {
  plvpor(kPanelsLeft, kPanelsRight, bottom, top);
  const Range x = AxisRange(panel.x, panel, true);
  const Range y = AxisRange(panel.y, panel, false);
  plwind(x.lo, x.hi, y.lo, y.hi);
  const std::string x_log = panel.x.scale == Scale::kLog ? "l" : "";
  const std::string y_log = panel.y.scale == Scale::kLog ? "l" : "";
  plcol0(kGrid);
  plwidth(0.5);
  plbox(("g" + x_log).c_str(), TickStep(panel.x, x), 0, ("g" + y_log).c_str(), TickStep(panel.y, y),
        0);
  plwidth(2.0);
  const std::vector<CurveLook> looks = Looks(panel);
  for (std::size_t c = 0; c < panel.curves.size(); ++c)
    DrawCurve(panel.curves[c], panel, y, looks[c]);
  plwidth(1.0);
  plcol0(kInk);
  TextSize(1.0);
  plbox(("bcnst" + x_log).c_str(), TickStep(panel.x, x), 0, ("bcnstv" + y_log).c_str(),
        TickStep(panel.y, y), 0);
  TextSize(1.1);
  if (last) plmtex("b", 3.0, 0.5, 0.5, AxisLabel(panel.x).c_str());
  plmtex("l", 5.5, 0.5, 0.5, AxisLabel(panel.y).c_str());
  DrawLegend(panel, looks);
}

void DrawPage(const Plot& plot) {
  pladv(0);
  plvpor(0, 1, 0, 1);
  plwind(0, 1, 0, 1);
  const std::string marking = OriginText(plot.origin);
  const bool illustrative = plot.origin.label == DataLabel::kIllustrative;
  if (illustrative) {
    // Across the panels, under the curves: no copy of the picture loses it.
    plcol0(kWatermark);
    TextSize(3.2);
    plptex(0.39, 0.47, 1.0, 0.55, 0.5, "ILLUSTRATIVE VALUES");
  }
  plcol0(kInk);
  // A long title (a chemical form's description) is set smaller rather than cut at the edges.
  const std::string title = Shown(plot.title);
  TextSize(
      std::min(1.15, 1.15 * 105 / static_cast<double>(std::max<std::size_t>(title.size(), 1))));
  plptex(0.5, 0.955, 1, 0, 0.5, title.c_str());
  TextSize(0.9);
  if (!marking.empty()) {
    plcol0(illustrative ? kWarning : kInk);
    const std::string line = illustrative ? "Illustrative values, not reference data: not for "
                                            "dose assessment"
                                          : marking;
    plptex(0.5, 0.912, 1, 0, 0.5, line.c_str());
  }
  plcol0(kInk);
  TextSize(0.8);
  plptex(0.02, 0.018, 1, 0, 0.0, ("Source: " + Shown(plot.source)).c_str());
  TextSize(1.0);

  const std::size_t panels = plot.panels.size();
  const double height = (kPanelsTop - kPanelsBottom - kPanelGap * static_cast<double>(panels - 1)) /
                        static_cast<double>(panels);
  for (std::size_t p = 0; p < panels; ++p) {
    const double top = kPanelsTop - static_cast<double>(p) * (height + kPanelGap);
    // Panels that share the x axis name it once, under the last.
    const bool last = p + 1 == panels;
    DrawPanel(plot.panels[p], top - height, top, last);
  }
}

const char* DeviceOf(PlotFileFormat format) {
  switch (format) {
    case PlotFileFormat::kSvg:
      return "svgcairo";
    case PlotFileFormat::kPng:
      return "pngcairo";
    case PlotFileFormat::kPdf:
      return "pdfcairo";
  }
  return "svgcairo";
}

// Whether PLplot can load the device: its drivers are plug-ins, and asked for one it lacks it
// would ask on the terminal for another.
bool HasDevice(const char* device) {
  int count = 256;
  std::vector<const char*> menu(static_cast<std::size_t>(count));
  std::vector<const char*> names(static_cast<std::size_t>(count));
  const char** menu_data = menu.data();
  const char** names_data = names.data();
  plgDevs(&menu_data, &names_data, &count);
  for (int d = 0; d < count; ++d) {
    if (names_data[d] && std::strcmp(names_data[d], device) == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<PlotFileFormat> PlotFileFormatOf(const fs::path& file) {
  const std::string extension = AsciiLower(file.extension().string());
  if (extension == ".svg") return PlotFileFormat::kSvg;
  if (extension == ".png") return PlotFileFormat::kPng;
  if (extension == ".pdf") return PlotFileFormat::kPdf;
  return std::nullopt;
}

std::string_view FormatName(PlotFileFormat format) {
  switch (format) {
    case PlotFileFormat::kSvg:
      return "svg";
    case PlotFileFormat::kPng:
      return "png";
    case PlotFileFormat::kPdf:
      return "pdf";
  }
  return "svg";
}

bool WritePlotFile(const Plot& plot, const fs::path& file, PlotFileFormat format,
                   Problem* problem) {
  // What keeps the file from being written is said as an output not written; a plot with nothing
  // to draw or a missing driver keep any file from being made, so they are not.
  const auto not_written = [&](std::string why) {
    *problem = {ProblemKind::kNotWritten, {}, "cannot write " + file.string() + ": " + why};
    return false;
  };
  if (plot.panels.empty()) {
    *problem = {ProblemKind::kData, {}, "the plot has nothing to draw"};
    return false;
  }
  const char* device = DeviceOf(format);
  if (!HasDevice(device)) {
    *problem = {ProblemKind::kData,
                {},
                std::string("PLplot has no ") + device +
                    " driver: install its cairo driver (Debian package plplot-driver-cairo)"};
    return false;
  }
  // A new file beside the target, made here so that a folder that cannot be written is told in
  // the system's words before PLplot is asked to open it.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // Built in place: "." + a string draws a false -Wrestrict from g++ 12 at -O3.
  std::string hidden = ".";
  hidden += file.filename().string();
  hidden += ".XXXXXX";
  std::string temp = (folder / hidden).string();
  const int fd = mkstemp(temp.data());
  if (fd < 0) return not_written(std::strerror(errno));
  // mkstemp makes the file for its owner alone; a picture is as readable as any new file.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);

  PLINT stream = 0;
  plmkstrm(&stream);
  plsdev(device);
  plsfnam(temp.c_str());
  plspage(0, 0, kPageWidth, kPageHeight, 0, 0);
  std::array<PLINT, kColours> red{}, green{}, blue{};
  const auto set = [&](int index, int r, int g, int b) {
    red[static_cast<std::size_t>(index)] = r;
    green[static_cast<std::size_t>(index)] = g;
    blue[static_cast<std::size_t>(index)] = b;
  };
  set(kBackground, 255, 255, 255);
  set(kInk, 0, 0, 0);
  set(kGrid, 215, 215, 215);
  set(kWatermark, 250, 205, 205);
  set(kWarning, 190, 0, 0);
  for (std::size_t c = 0; c < kCurveColours.size(); ++c) {
    const auto& rgb = kCurveColours[c];
    set(kFirstCurveColour + static_cast<int>(c), rgb[0], rgb[1], rgb[2]);
  }
  plscmap0n(kColours);
  plscmap0(red.data(), green.data(), blue.data(), kColours);
  plinit();
  DrawPage(plot);
  plend1();

  std::error_code error;
  if (fs::file_size(temp, error) == 0 || error) {
    fs::remove(temp, error);
    return not_written("PLplot wrote nothing");
  }
  fs::rename(temp, file, error);
  if (error) {
    fs::remove(temp, error);
    return not_written(error.message());
  }
  return true;
}

}  // namespace radikon::plot
