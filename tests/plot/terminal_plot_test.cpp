/*
 * Plots made by hand are drawn to lines of text, and the text is read back to see what a reader of
 * the terminal would see. DrawPlot gives the lines, LayOutTerminalPlot says where each panel's
 * area lies in them, and both must get the same plot and options for the places to fit. Cells,
 * CellAt and DotsOfArea turn the lines back into cells and dots, counted from the upper left
 * corner. A braille cell holds 2 by 4 dots and an ASCII cell one, so many expectations are scaled
 * by the marks in use.
 */
#include "plot/terminal_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "plot/plot_fixture.h"
#include "plot/terminal_text.h"

namespace radikon::plot {
namespace {

const TerminalCanvasOptions kBraille80 = MakeOptions(80, 24);
const TerminalCanvasOptions kAscii80 = MakeOptions(80, 24, CellMarks::kAscii);

// A line's display cells: each cell's text, colour sequences left out.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  size_t at = 0;
  while (at < line.size()) {
    // A colour sequence runs from the escape character to its closing 'm' and takes no room on the
    // screen, so it must not shift the cells after it.
    if (line[at] == '\x1b') {
      at = line.find('m', at) + 1;
      continue;
    }
    // UTF-8 continuation bytes have the form 10xxxxxx and belong to the character before them. "┬"
    // is the bytes E2 94 AC and becomes one cell. A code point counts as one column, which fits
    // the characters drawn here.
    size_t end = at + 1;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    cells.push_back(line.substr(at, end - at));
    at = end;
  }
  return cells;
}

// A place past the end of the picture or of a line reads as a blank, since a line may stop before
// the right edge of the area. The column must not be negative.
std::string CellAt(const std::vector<std::string>& lines, int line, int column) {
  if (line < 0 || line >= static_cast<int>(lines.size())) return " ";
  const std::vector<std::string> cells = Cells(lines[line]);
  return column < static_cast<int>(cells.size()) ? cells[column] : " ";
}

// The dots set in a panel's area, read back from the braille characters or ASCII marks drawn.
std::set<std::pair<int, int>> DotsOfArea(const std::vector<std::string>& lines,
                                         const PanelPlace& place, CellMarks marks) {
  // The bit of each dot of a braille cell, by row and column (the Unicode braille patterns).
  constexpr uint8_t kBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  std::set<std::pair<int, int>> dots;
  for (int row = 0; row < place.rows; ++row) {
    for (int column = 0; column < place.columns; ++column) {
      const std::string cell = CellAt(lines, place.first_line + row, place.first_column + column);
      if (marks == CellMarks::kAscii) {
        // In ASCII mode a cell that is not blank counts as one dot, letters of a caption included.
        // A test that draws a caption therefore has to allow for them.
        if (cell != " ") dots.insert({column, row});
        continue;
      }
      if (cell == " ") continue;
      EXPECT_EQ(cell.size(), 3u) << "not a braille cell: " << cell;
      // A braille character is U+2800 plus its dot bits, and the low six bits of the last two
      // bytes carry them. For E2 A1 84 this is (0x21 << 6 | 0x04) & 0xFF = 0x44, the bits 0x04 and
      // 0x40: the two lower dots of the left column.
      const unsigned bits = ((static_cast<unsigned char>(cell[1]) & 0x3F) << 6 |
                             (static_cast<unsigned char>(cell[2]) & 0x3F)) &
                            0xFF;
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
          // The position in the cell is added to the cell's own: the lower right dot of the cell
          // at column 3, row 2 is dot (7, 11).
          if (bits & kBit[y][x]) dots.insert({2 * column + x, 4 * row + y});
        }
      }
    }
  }
  return dots;
}

// The search is over raw bytes, so it can look for a colour sequence as well. Text that a colour
// sequence splits, or that runs over two lines, is not found.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

Plot OnePanel(Axis x, Axis y, std::vector<Curve> curves,
              DataLabel label = DataLabel::kAsPublished) {
  return MakePlot("A test plot", label, {MakePanel(std::move(x), std::move(y), std::move(curves))});
}

// Neither axis has limits, so the span has to come from the data.
const Axis kLinear = MakeAxis(Scale::kLinear);
const Axis kLog = MakeAxis(Scale::kLog);

// Plots shaped like the four the plot command makes, with made-up values.
Plot DepositionLike() {
  // Ten lines and a set of markers make eleven legend entries, which must still fit a window of 80
  // columns beside a usable plot area.
  Panel panel = MakePanel(MakeAxis(Scale::kLog, "Particle diameter", "um"),
                          MakeAxis(Scale::kLinear, "Deposition fraction"));
  const char* names[] = {"ET1",   "ET2",   "BBgel", "BBsol", "BBseq",
                         "bbgel", "bbsol", "bbseq", "AI",    "Total"};
  for (int c = 0; c < 10; ++c) {
    Curve curve = MakeCurve(names[c], {}, {});
    for (int i = 0; i <= 100; ++i) {
      const double log_d = -3 + 5.0 * i / 100;
      curve.x.push_back(std::pow(10.0, log_d));
      // A shift of one radian per curve keeps the ten apart, and the values stay between 0.1 and
      // 0.9.
      curve.y.push_back(0.5 + 0.4 * std::sin(log_d + c));
    }
    panel.curves.push_back(curve);
  }
  panel.curves.push_back(
      MakeCurve("table diameters", {0.01, 1, 10}, {0.4, 0.5, 0.6}, CurveStyle::kMarkers));
  return MakePlot("Regional deposition, made up", DataLabel::kAsPublished, {panel});
}

Plot SpectrumLike() {
  // No limits are given, and the data of the two panels span different energies, 0.004 to 0.66 and
  // 0 to 0.5. A common x axis therefore has to be worked out from both panels.
  const Axis energy = MakeAxis(Scale::kLinear, "Energy", "MeV");
  Panel lines = MakePanel(energy, MakeAxis(Scale::kLog, "Yield per decay"),
                          {MakeCurve("G", {0.66, 0.03}, {0.85, 0.05}, CurveStyle::kSticks),
                           MakeCurve("X", {0.004, 0.036}, {0.01, 0.02}, CurveStyle::kSticks)});
  Curve density = MakeCurve("beta spectrum", {}, {});
  for (int i = 0; i <= 50; ++i) {
    const double e = 0.5 * i / 50;
    density.x.push_back(e);
    density.y.push_back(e * (0.5 - e) * (0.5 - e) * 30);
  }
  Panel beta = MakePanel(energy, MakeAxis(Scale::kLinear, "Probability", "1/MeV"), {density});
  return MakePlot("A made-up spectrum", DataLabel::kIllustrative, {lines, beta});
}

Plot DecayLike() {
  Curve parent = MakeCurve("Parent-1", {}, {}), daughter = MakeCurve("Daughter-1m", {}, {});
  for (int i = 0; i < 200; ++i) {
    const double t = std::pow(10.0, -4 + 8.0 * i / 199);
    parent.x.push_back(t);
    // At late times the exponential underflows to exactly 0: at t = 10000 the exponent is -2500.
    // The curves thus end in points that a log axis cannot place.
    parent.y.push_back(1e6 * std::exp(-0.25 * t));
    daughter.x.push_back(t);
    daughter.y.push_back(1.1e6 * (std::exp(-0.25 * t) - std::exp(-2.8 * t)));
  }
  return MakePlot("Made-up decay chain", DataLabel::kAsPublished,
                  {MakePanel(MakeAxis(Scale::kLog, "Time", "d"),
                             MakeAxis(Scale::kLog, "Activity", "Bq"), {parent, daughter})});
}

Plot DoseLike() {
  Panel panel = MakePanel(MakeAxis(Scale::kLog, "AMAD", "um", 0.001, 20),
                          MakeAxis(Scale::kLog, "Committed effective dose coefficient", "Sv/Bq"));
  for (const char* type : {"Type F", "Type M", "Type S"}) {
    Curve curve = MakeCurve(type, {}, {});
    for (int i = 0; i <= 60; ++i) {
      // The exponent ends at -3 + log10(20000) = 1.301, so the points run from 0.001 to 20, the
      // limits of the axis.
      const double d = std::pow(10.0, -3 + std::log10(20000.0) * i / 60);
      curve.x.push_back(d);
      // The sixth character is the type's letter, and its distance from 'F' scales the curve: F
      // gives 1, M gives 8 and S gives 14 times 1e-8. The three stay apart on the log axis.
      curve.y.push_back(1e-8 * (1 + type[5] - 'F') / (1 + std::log10(d + 1)));
    }
    panel.curves.push_back(curve);
  }
  panel.curves.push_back(MakeCurve("1 and 5 um", {1, 5}, {5e-9, 3e-9}, CurveStyle::kMarkers));
  Plot plot =
      MakePlot("Made-up dose coefficient, adult, S_g 2.5", DataLabel::kComputed, {panel}, "test");
  plot.origin.source = "test tables";
  return plot;
}

TEST(TerminalPlot, StraightLinesLandOnTheirDots) {
  // Axes of exactly one unit a dot, so value (i, j) is dot (i, rows - 1 - j).
  struct Case {
    const char* what;
    CellMarks marks;
    double x0, y0, x1, y1;  // in dots, from the lower left
  };
  const Case cases[] = {
      {"diagonal", CellMarks::kBraille, 0, 0, 40, 40},
      {"diagonal down", CellMarks::kBraille, 10, 50, 60, 0},
      {"level", CellMarks::kBraille, 3, 7, 100, 7},
      {"upright", CellMarks::kBraille, 9, 2, 9, 30},
      {"diagonal", CellMarks::kAscii, 0, 0, 12, 12},
      {"level", CellMarks::kAscii, 2, 5, 50, 5},
  };
  for (const Case& c : cases) {
    const TerminalCanvasOptions options = MakeOptions(80, 24, c.marks);
    // The axes are made to match the area's size in dots, which their labels change a little:
    // laid out again until it stays.
    Plot plot = OnePanel(kLinear, kLinear, {MakeCurve("line", {c.x0, c.x1}, {c.y0, c.y1})});
    // Dots per cell: 2 across and 4 down in braille, 1 and 1 in ASCII.
    const int across = c.marks == CellMarks::kBraille ? 2 : 1;
    const int down = c.marks == CellMarks::kBraille ? 4 : 1;
    PanelPlace place = LayOutTerminalPlot(plot, options).panels.at(0);
    for (int pass = 0; pass < 4; ++pass) {
      // With a maximum of dots - 1, the value i falls on dot i. An area 70 cells wide has 140
      // braille dots, so the axis runs from 0 to 139. New limits can change the width of the tick
      // labels and with it the area, hence the repeated passes.
      plot.panels[0].x.min = 0, plot.panels[0].x.max = place.columns * across - 1;
      plot.panels[0].y.min = 0, plot.panels[0].y.max = place.rows * down - 1;
      place = LayOutTerminalPlot(plot, options).panels.at(0);
    }
    const int dot_columns = place.columns * across, dot_rows = place.rows * down;
    // If the area still changed in the last pass, values and dots would no longer agree and the
    // comparison below would mean nothing.
    ASSERT_EQ(*plot.panels[0].x.max, dot_columns - 1) << "the layout does not settle";
    ASSERT_EQ(*plot.panels[0].y.max, dot_rows - 1);
    const std::vector<std::string> lines = DrawPlot(plot, options);

    std::set<std::pair<int, int>> expected;
    // The longer side gives the number of steps, so neighbouring points are one dot apart: from
    // (0, 0) to (40, 40) there are 40 steps and 41 dots.
    const int steps = static_cast<int>(std::max(std::fabs(c.x1 - c.x0), std::fabs(c.y1 - c.y0)));
    for (int s = 0; s <= steps; ++s) {
      const double x = c.x0 + (c.x1 - c.x0) * s / steps, y = c.y0 + (c.y1 - c.y0) * s / steps;
      // Rows count downwards while y grows upwards, so with 72 dot rows y = 0 is row 71. The casts
      // lose nothing because the cases are level, upright or at 45 degrees; another slope would
      // need the renderer's own rounding here.
      expected.insert({static_cast<int>(x), dot_rows - 1 - static_cast<int>(y)});
    }
    // The sets must be equal, so a stray dot fails the test as well as a missing one.
    EXPECT_EQ(DotsOfArea(lines, place, c.marks), expected) << c.what;
  }
}

TEST(TerminalPlot, DecadesOfALogAxisSitAtTheirColumns) {
  for (const TerminalCanvasOptions options : {kBraille80, kAscii80}) {
    const Plot plot = OnePanel(MakeAxis(Scale::kLog, "Diameter", "um", 1e-3, 1e2), kLinear,
                               {MakeCurve("flat", {1e-3, 1e2}, {1, 1})});
    const std::vector<std::string> lines = DrawPlot(plot, options);
    const PanelPlace place = LayOutTerminalPlot(plot, options).panels.at(0);
    const int across = options.marks == CellMarks::kBraille ? 2 : 1;
    // The axis line comes directly below the area's last row, and the tick labels are on the line
    // after it.
    const int axis_line = place.first_line + place.rows;
    const std::string tick = options.marks == CellMarks::kBraille ? "┬" : "+";
    const std::vector<std::string> axis = Cells(lines.at(axis_line));
    const std::string labels = lines.at(axis_line + 1);

    std::set<int> expected_columns;
    // With 70 braille columns there are 140 dots, and decade -2 lies at 0.2 * 139 = 27.8, rounded
    // to dot 28, which is in column 14 of the area.
    for (int e = -3; e <= 2; ++e) {
      // Five decades over the area's dots: decade e at (e + 3) / 5 of the way.
      const int dot = static_cast<int>(std::lround((e + 3) / 5.0 * (place.columns * across - 1)));
      const int column = place.first_column + dot / across;
      expected_columns.insert(column);
      const std::string label = "1E" + std::to_string(e);
      // The label is centred on its tick, and one of even length leans to the right: "1E-3" and
      // "1E0" both start one cell before it.
      const int start = column - (static_cast<int>(label.size()) - 1) / 2;
      EXPECT_EQ(labels.substr(start, label.size()), label) << labels;
    }
    std::set<int> tick_columns;
    for (int column = 0; column < static_cast<int>(axis.size()); ++column) {
      // Cells left of the area are skipped, because a '+' there belongs to the frame and is not a
      // tick.
      if (axis[column] == tick && column > place.first_column - 1) tick_columns.insert(column);
    }
    EXPECT_EQ(tick_columns, expected_columns) << lines.at(axis_line);
  }
}

TEST(TerminalPlot, EveryLineFitsTheWindow) {
  // The four shapes differ in what takes up room: a long legend, two panels, wide numbers or a
  // long axis title.
  const Plot plots[] = {DepositionLike(), SpectrumLike(), DecayLike(), DoseLike()};
  const std::pair<int, int> sizes[] = {{80, 24}, {132, 40}, {100, 30}, {80, 23}, {200, 60}};
  for (const Plot& plot : plots) {
    for (const auto& [width, height] : sizes) {
      for (const CellMarks marks : {CellMarks::kBraille, CellMarks::kAscii}) {
        for (const bool colour : {false, true}) {
          const TerminalCanvasOptions options = MakeOptions(width, height, marks, colour);
          const std::vector<std::string> lines = DrawPlot(plot, options);
          EXPECT_TRUE(LayOutTerminalPlot(plot, options).fits) << plot.title << " " << width;
          EXPECT_LE(static_cast<int>(lines.size()), height) << plot.title;
          // A height one row short is allowed, but a picture that leaves more of the window empty
          // fails.
          EXPECT_GE(static_cast<int>(lines.size()), height - 1) << "the height is not used";
          for (const std::string& line : lines) {
            // The width is measured in display columns, since colour sequences and multi-byte
            // characters make a line longer in bytes than on the screen.
            EXPECT_LE(DisplayColumns(line), width) << plot.title << " at " << width << ": " << line;
          }
        }
      }
    }
  }
}

TEST(TerminalPlot, ColourSequencesOnlyWhenColourIsOn) {
  for (const Plot& plot : {DepositionLike(), SpectrumLike()}) {
    for (const CellMarks marks : {CellMarks::kBraille, CellMarks::kAscii}) {
      TerminalCanvasOptions options = MakeOptions(80, 24, marks);
      const std::vector<std::string> plain = DrawPlot(plot, options);
      for (const std::string& line : plain) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
      options.colour = true;
      // This is the sequence for red. Finding it shows that the plain result above comes from the
      // option and not from a plot that has no colours.
      EXPECT_TRUE(AnyLineHas(DrawPlot(plot, options), "\x1b[31m")) << plot.title;
    }
  }
}

TEST(TerminalPlot, TheLegendNamesEveryCurve) {
  for (const Plot& plot : {DepositionLike(), SpectrumLike(), DecayLike(), DoseLike()}) {
    for (const TerminalCanvasOptions options : {kBraille80, kAscii80}) {
      const std::vector<std::string> lines = DrawPlot(plot, options);
      for (const Panel& panel : plot.panels) {
        for (const Curve& curve : panel.curves) {
          EXPECT_TRUE(AnyLineHas(lines, curve.name)) << plot.title << ": " << curve.name;
        }
      }
      // Below the frames: the legend starts after the last axis line.
      const TerminalPlotLayout layout = LayOutTerminalPlot(plot, options);
      const PanelPlace& last = layout.panels.back();
      // Below the area come the axis line, the tick labels and one more line, so the legend starts
      // three lines after the area's end. The last panel is used because stacked panels share one
      // legend underneath.
      const int below = last.first_line + last.rows + 3;
      const std::string& first_name = plot.panels[0].curves[0].name;
      EXPECT_NE(lines.at(below).find(first_name), std::string::npos) << lines.at(below);
    }
  }
}

// Without colour (the terminal program's plot, NO_COLOR) a curve is told by its legend sample
// alone: no two curves of a plot share one, whether lines, sticks or markers, as many of each as
// a spectrum's radiation kinds or a dose plot's absorption types and forms give.
TEST(TerminalPlot, WithoutColourEveryCurveHasALegendSampleOfItsOwn) {
  // Eight sticks, six lines and six markers make twenty curves in one legend, so a style that runs
  // out of distinct signs repeats one and fails.
  std::vector<Curve> curves;
  const char* kinds[] = {"gamma", "X ray", "beta-",  "conversion",
                         "Auger", "alpha", "recoil", "neutron"};
  for (const char* kind : kinds) {
    curves.push_back(MakeCurve(kind, {0.1, 1}, {0.5, 0.2}, CurveStyle::kSticks));
  }
  for (const char* type : {"F", "M", "S", "F nitrate", "M nitrate", "S nitrate"}) {
    curves.push_back(MakeCurve(std::string("Type ") + type, {0.2, 2}, {0.3, 0.1}));
    curves.push_back(
        MakeCurve(std::string("marks ") + type, {0.3, 3}, {0.3, 0.1}, CurveStyle::kMarkers));
  }
  const Panel panel =
      MakePanel(MakeAxis(Scale::kLog, "Energy", "MeV"), MakeAxis(Scale::kLog, "Yield"), curves);
  const Plot plot = MakePlot("Many curves", DataLabel::kAsPublished, {panel});
  for (const CellMarks marks : {CellMarks::kBraille, CellMarks::kAscii}) {
    // The larger window leaves room for all twenty entries; colour stays off by default.
    const std::vector<std::string> lines = DrawPlot(plot, MakeOptions(132, 40, marks));
    std::set<std::string> samples;
    for (const Curve& curve : curves) {
      // The entry "SAMPLE NAME", the name followed by the gap to the next entry or the line end.
      std::string sample;
      for (const std::string& line : lines) {
        // The name is searched with the blank before it, so "at" is the end of the sample. The
        // search goes on after a false match.
        for (size_t at = line.find(" " + curve.name); at != std::string::npos;
             at = line.find(" " + curve.name, at + 1)) {
          const size_t end = at + 1 + curve.name.size();
          // One name can begin another: "Type F" is also found in "Type F nitrate". Requiring
          // three blanks or the end of the line after the name picks the right entry.
          if (end != line.size() && line.compare(end, 3, "   ") != 0) continue;
          // The sample is cut in cells, not bytes, because a braille sign takes three bytes. A
          // braille line shows four cells of its pattern; the other samples are a single cell.
          const std::vector<std::string> before = Cells(line.substr(0, at));
          const size_t cells =
              marks == CellMarks::kBraille && curve.style == CurveStyle::kLine ? 4 : 1;
          ASSERT_GE(before.size(), cells) << curve.name;
          for (size_t c = before.size() - cells; c < before.size(); ++c) sample += before[c];
        }
      }
      ASSERT_FALSE(sample.empty()) << "no legend entry for " << curve.name;
      // The insertion reports false when the set already holds the same sample, which means that
      // two curves look alike without colour.
      EXPECT_TRUE(samples.insert(sample).second)
          << curve.name << " has the sample of another curve: " << sample;
    }
  }
}

TEST(TerminalPlot, AxisTitlesTitleAndSourceAreShown) {
  const std::vector<std::string> lines = DrawPlot(DoseLike(), kBraille80);
  EXPECT_NE(lines.at(0).find("Made-up dose coefficient, adult, S_g 2.5"), std::string::npos);
  EXPECT_TRUE(AnyLineHas(lines, "AMAD (um)"));
  EXPECT_TRUE(AnyLineHas(lines, "Committed effective dose coefficient (Sv/Bq)"));
  // The footer joins the plot's own source, "test", with the wording for computed values that the
  // label selects.
  EXPECT_TRUE(AnyLineHas(lines, "Source: test; values computed by RADIKON from published inputs"));
}

TEST(TerminalPlot, IllustrativeValuesAreSaidOnlyForIllustrativeData) {
  struct Case {
    DataLabel label;
    bool said;
  };
  const Case cases[] = {{DataLabel::kAsPublished, false},
                        {DataLabel::kComputed, false},
                        {DataLabel::kIllustrative, true}};
  for (const Case& c : cases) {
    for (const TerminalCanvasOptions options : {kBraille80, kAscii80}) {
      // The same picture is drawn for each label, so a difference in the caption can come from the
      // label alone.
      const Plot plot = OnePanel(kLinear, kLinear, {MakeCurve("a", {0, 1}, {0, 1})}, c.label);
      const std::vector<std::string> lines = DrawPlot(plot, options);
      EXPECT_EQ(AnyLineHas(lines, "illustrative values"), c.said);
      if (!c.said) continue;
      // Across the plot area: centred on one of its rows.
      const PanelPlace place = LayOutTerminalPlot(plot, options).panels.at(0);
      int rows_with_it = 0;
      for (int row = 0; row < place.rows; ++row) {
        const std::vector<std::string> cells = Cells(lines.at(place.first_line + row));
        std::string area;
        for (int i = place.first_column; i < place.first_column + place.columns; ++i) {
          // Lines may end early, so missing cells are filled with blanks and the text gets one
          // entry for each column of the area.
          area += i < static_cast<int>(cells.size()) ? cells[i] : " ";
        }
        const size_t at = area.find("illustrative values");
        if (at == std::string::npos) continue;
        ++rows_with_it;
        // The caption has 19 characters. In 70 columns it is centred when it starts at 25 or 26,
        // as 2 * 25 + 19 = 69 is one off the width; up to three is accepted.
        EXPECT_LE(std::abs(static_cast<int>(2 * at + 19) - place.columns), 3) << area;
      }
      // One caption per area: a second copy would hide more of the data.
      EXPECT_EQ(rows_with_it, 1);
    }
  }
  // Both panels of a spectrum say so.
  const Plot spectrum = SpectrumLike();
  const std::vector<std::string> lines = DrawPlot(spectrum, kBraille80);
  // The rows are searched panel by panel, so a caption in one area cannot stand in for a missing
  // one in the other.
  for (const PanelPlace& place : LayOutTerminalPlot(spectrum, kBraille80).panels) {
    bool said = false;
    for (int row = 0; row < place.rows; ++row) {
      said =
          said || lines.at(place.first_line + row).find("illustrative values") != std::string::npos;
    }
    EXPECT_TRUE(said);
  }
}

TEST(TerminalPlot, TheIllustrativeCaptionKeepsOffTheCurves) {
  // A level line through the middle row: the caption takes an empty row next to it.
  const Plot plot =
      OnePanel(MakeAxis(Scale::kLinear, "", "", 0, 1), MakeAxis(Scale::kLinear, "", "", 0, 1),
               {MakeCurve("level", {0, 1}, {0.5, 0.5})}, DataLabel::kIllustrative);
  const std::vector<std::string> lines = DrawPlot(plot, kAscii80);
  const PanelPlace place = LayOutTerminalPlot(plot, kAscii80).panels.at(0);
  const std::set<std::pair<int, int>> dots = DotsOfArea(lines, place, CellMarks::kAscii);
  // The value 0.5 lies in the middle of the axis: with 17 rows it is lround(0.5 * 16) = row 8.
  const int level_row = static_cast<int>(std::lround(0.5 * (place.rows - 1)));
  for (int column = 0; column < place.columns; ++column) {
    // The caption's letters count as dots too, so the test asks that the line's dots are present
    // and does not compare whole sets.
    EXPECT_TRUE(dots.count({column, level_row})) << "the line is covered at " << column;
  }
  const auto said_on = [&](int row) {
    return lines.at(place.first_line + row).find("illustrative values") != std::string::npos;
  };
  // The caption has to move by one row at most, above or below the line, and so stays close to the
  // middle.
  EXPECT_TRUE(said_on(level_row - 1) || said_on(level_row + 1));
}

TEST(TerminalPlot, PointsNotPositiveOnALogAxisAreLeftOut) {
  const Axis& log = kLog;
  // Two positive points and three that cannot be placed; the span comes from the two.
  const Plot plot =
      OnePanel(log, log, {MakeCurve("some", {1, 10, 100, -1, 1000}, {-5, 1e-3, 1e-2, 1, 0})});
  for (const TerminalCanvasOptions options : {kBraille80, kAscii80}) {
    const std::vector<std::string> lines = DrawPlot(plot, options);
    const PanelPlace place = LayOutTerminalPlot(plot, options).panels.at(0);
    // The pairs that remain are (10, 1e-3) and (100, 1e-2). A point is dropped whole: x = 1 and x
    // = 1000 are positive, but their y values are not, so they must not widen the x axis.
    EXPECT_DOUBLE_EQ(place.y.low, 1e-3);
    EXPECT_DOUBLE_EQ(place.y.high, 1e-2);
    EXPECT_DOUBLE_EQ(place.x.low, 10);
    EXPECT_DOUBLE_EQ(place.x.high, 100);
    const std::set<std::pair<int, int>> dots = DotsOfArea(lines, place, options.marks);
    ASSERT_FALSE(dots.empty());
    // The segment from the lower left to the upper right corner, and nothing else.
    const int across = options.marks == CellMarks::kBraille ? 2 : 1;
    const int down = options.marks == CellMarks::kBraille ? 4 : 1;
    // The two points define both spans, so they fall exactly on opposite corners: the lower left
    // dot and the upper right one.
    EXPECT_TRUE(dots.count({0, place.rows * down - 1}));
    EXPECT_TRUE(dots.count({place.columns * across - 1, 0}));
  }
  // Nothing placeable at all: an empty frame.
  const Plot none = OnePanel(log, log, {MakeCurve("none", {1, 2}, {0, -1})});
  const std::vector<std::string> lines = DrawPlot(none, kBraille80);
  // With no positive y there is no span to take from the data, and the layout still has to give a
  // panel that can be read.
  EXPECT_TRUE(
      DotsOfArea(lines, LayOutTerminalPlot(none, kBraille80).panels.at(0), CellMarks::kBraille)
          .empty());
}

TEST(TerminalPlot, EmptyCurvesSinglePointsAndOddDataDoNotBreakIt) {
  const Axis& log = kLog;
  struct Case {
    const char* what;
    Plot plot;
    size_t dots;  // how many dots the area shows
  };
  // A lone point gives its axes no span, yet it has to appear once. A marker fills a whole braille
  // cell, which is 8 dots. Where x is longer than y, the values without a partner are ignored and
  // (1, 5) remains. NaN and infinity cannot be placed and leave the area empty.
  const Case cases[] = {
      {"no curves", OnePanel(kLinear, kLinear, {}), 0},
      {"an empty curve", OnePanel(kLinear, log, {MakeCurve("empty", {}, {})}), 0},
      {"one point", OnePanel(kLinear, kLinear, {MakeCurve("one", {2}, {3})}), 1},
      {"one point on log axes", OnePanel(log, log, {MakeCurve("one", {2}, {3})}), 1},
      {"one marker", OnePanel(kLinear, kLinear, {MakeCurve("m", {2}, {2}, CurveStyle::kMarkers)}),
       8},
      {"x longer than y", OnePanel(kLinear, kLinear, {MakeCurve("odd", {1, 2, 3}, {5})}), 1},
      {"not numbers", OnePanel(kLinear, kLinear, {MakeCurve("nan", {NAN, INFINITY}, {1, 2})}), 0},
      {"huge values",
       OnePanel(MakeAxis(Scale::kLinear, "", "", 0, 1), MakeAxis(Scale::kLinear, "", "", 0, 1),
                {MakeCurve("far", {-1e300, 1e300}, {-1e300, 1e300})}),
       0},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = DrawPlot(c.plot, kBraille80);
    const TerminalPlotLayout layout = LayOutTerminalPlot(c.plot, kBraille80);
    ASSERT_TRUE(layout.fits) << c.what;
    const size_t dots = DotsOfArea(lines, layout.panels.at(0), CellMarks::kBraille).size();
    // How many dots the visible part of this line takes depends on the size of the area, so the
    // case asks for more than none and its count in the table is not used.
    if (std::string(c.what) == "huge values") {
      EXPECT_GT(dots, 0u) << "the part of the line inside the area is drawn";
    } else {
      EXPECT_EQ(dots, c.dots) << c.what;
    }
  }
  // A plot without panels has no area to read, so it is enough that it still gives some text.
  EXPECT_FALSE(DrawPlot(MakePlot("no panels", DataLabel::kAsPublished, {}), kBraille80).empty());
}

TEST(TerminalPlot, AsciiModeWritesOnlyAscii) {
  Plot plot = SpectrumLike();
  // An arrow, a micro sign and an empty braille cell stand for text from data that ASCII mode has
  // to replace.
  plot.title = "Spectrum \u2192 with \u00b5 and \u2800 in it";
  plot.panels[0].curves[0].name = "\u03b3 rays";
  for (const bool colour : {false, true}) {
    const std::vector<std::string> lines =
        DrawPlot(plot, MakeOptions(80, 24, CellMarks::kAscii, colour));
    for (const std::string& line : lines) {
      for (const char c : line) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << line;
        if (!colour) {
          // Without colour, control characters are ruled out as well. With colour the escape
          // character is allowed, being below 0x20 but still ASCII.
          EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
        }
      }
    }
    // The gamma letter takes two bytes in UTF-8 and becomes one question mark, so the replacement
    // goes by characters and the columns stay aligned.
    EXPECT_TRUE(AnyLineHas(lines, "? rays"));
  }
}

TEST(TerminalPlot, TextFromDataCannotSendTerminalCommands) {
  // The axis title, curve name and plot title carry sequences that would set the window title,
  // clear the screen and change the colour. Colour is off in these options, so an escape character
  // in the output can only have come from that text.
  Plot plot = OnePanel(MakeAxis(Scale::kLinear, "x\x1b]0;title\x07"), kLinear,
                       {MakeCurve("A\x1b[2J", {0, 1}, {0, 1})});
  plot.title = "\x1b[31mred";
  for (const std::string& line : DrawPlot(plot, kBraille80)) {
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    EXPECT_EQ(line.find('\x07'), std::string::npos) << line;
  }
}

TEST(TerminalPlot, SticksStandOnZero) {
  // One stick at x = 5 up to y = 10 on axes 0..10: a whole column of dots, foot to top.
  for (const CellMarks marks : {CellMarks::kBraille, CellMarks::kAscii}) {
    const TerminalCanvasOptions options = MakeOptions(80, 24, marks);
    // The y axis runs from -10 to 10, which puts zero halfway up. A stick drawn from the bottom of
    // the area instead of from zero would be seen.
    const Plot plot =
        OnePanel(MakeAxis(Scale::kLinear, "", "", 0, 10), MakeAxis(Scale::kLinear, "", "", -10, 10),
                 {MakeCurve("line", {5}, {10}, CurveStyle::kSticks)});
    const std::vector<std::string> lines = DrawPlot(plot, options);
    const PanelPlace place = LayOutTerminalPlot(plot, options).panels.at(0);
    const int across = marks == CellMarks::kBraille ? 2 : 1;
    const int down = marks == CellMarks::kBraille ? 4 : 1;
    const int x = static_cast<int>(std::lround(0.5 * (place.columns * across - 1)));
    // With 72 dot rows, zero is at 0.5 * 71 = 35.5, which lround takes to row 36. The stick then
    // covers rows 0 to 36, which is 37 dots.
    const int foot = static_cast<int>(std::lround(0.5 * (place.rows * down - 1)));
    std::set<std::pair<int, int>> expected;
    for (int y = 0; y <= foot; ++y) expected.insert({x, y});
    EXPECT_EQ(DotsOfArea(lines, place, marks), expected);
    if (marks == CellMarks::kAscii) {
      // In ASCII the tip has a sign of its own, so the top of a stick can be told from its shaft.
      // A dot is a cell in this mode, so x serves directly as a column offset.
      EXPECT_EQ(CellAt(lines, place.first_line, place.first_column + x), "*");
      EXPECT_EQ(CellAt(lines, place.first_line + 1, place.first_column + x), "|");
    }
  }
}

TEST(TerminalPlot, StackedPanelsShareTheirXAxis) {
  const Plot plot = SpectrumLike();
  for (const auto& size : {std::pair{80, 24}, std::pair{132, 40}}) {
    const TerminalCanvasOptions options = MakeOptions(size.first, size.second);
    const TerminalPlotLayout layout = LayOutTerminalPlot(plot, options);
    ASSERT_EQ(layout.panels.size(), 2u);
    const PanelPlace& lines_panel = layout.panels[0];
    const PanelPlace& beta_panel = layout.panels[1];
    // The first panel's area must end before the second one starts, with at least its axis line in
    // between.
    EXPECT_LT(lines_panel.first_line + lines_panel.rows, beta_panel.first_line);
    EXPECT_EQ(lines_panel.first_column, beta_panel.first_column);
    EXPECT_EQ(lines_panel.columns, beta_panel.columns);
    // The data of the two panels span different energies, so equal ends show that one range is
    // used for both.
    EXPECT_DOUBLE_EQ(lines_panel.x.low, beta_panel.x.low);
    EXPECT_DOUBLE_EQ(lines_panel.x.high, beta_panel.x.high);
    // The height is shared: neither panel gets less than its part, less one row.
    EXPECT_LE(std::abs(lines_panel.rows - beta_panel.rows), 1);
    int x_titles = 0;
    for (const std::string& line : DrawPlot(plot, options)) {
      x_titles += line.find("Energy (MeV)") != std::string::npos;
    }
    // One x title serves both panels, and the rows this saves go to the plot areas.
    EXPECT_EQ(x_titles, 1);
  }
}

TEST(TerminalPlot, TooSmallAWindowGetsOneLine) {
  // The sizes are too narrow, too short and both at once.
  for (const auto& size : {std::pair{20, 24}, std::pair{80, 6}, std::pair{10, 2}}) {
    const TerminalCanvasOptions options = MakeOptions(size.first, size.second);
    const std::vector<std::string> lines = DrawPlot(SpectrumLike(), options);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(DisplayColumns(lines[0]), size.first);
    const std::string message = "Window too small";
    // The message is cut to the width of the window: ten columns leave "Window too".
    EXPECT_EQ(lines[0].substr(0, message.size()),
              message.substr(0, std::min<size_t>(message.size(), size.first)))
        << lines[0];
    EXPECT_FALSE(LayOutTerminalPlot(SpectrumLike(), options).fits);
  }
  // With no rows at all even the message has no place, so nothing is returned.
  EXPECT_TRUE(DrawPlot(SpectrumLike(), MakeOptions(80, 0)).empty());
}

}  // namespace
}  // namespace radikon::plot
