/*
 * Short builders turn a scale, some numbers and a few words into the nested structures a plot is
 * made of. Axes and curves go into a panel, panels into a plot, and the plot is drawn with canvas
 * options from the same header. Arguments are taken by value and moved in, so a caller can pass
 * temporaries or keep its own copy.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/plot.h"
#include "plot/terminal_plot.h"

namespace radikon::plot {

// Small pictures written by hand for the renderer's tests and demo.

inline Axis MakeAxis(Scale scale, std::string label = "", std::string unit = "",
                     std::optional<double> min = std::nullopt,
                     std::optional<double> max = std::nullopt) {
  Axis axis;
  axis.label = std::move(label);
  axis.unit = std::move(unit);
  axis.scale = scale;
  axis.min = min;
  axis.max = max;
  return axis;
}

// The lengths of x and y are not compared, which lets a test build a curve with more x than y
// values.
inline Curve MakeCurve(std::string name, std::vector<double> x, std::vector<double> y,
                       CurveStyle style = CurveStyle::kLine) {
  Curve curve;
  curve.name = std::move(name);
  curve.style = style;
  curve.x = std::move(x);
  curve.y = std::move(y);
  return curve;
}

inline Panel MakePanel(Axis x, Axis y, std::vector<Curve> curves = {}) {
  Panel panel;
  panel.x = std::move(x);
  panel.y = std::move(y);
  panel.curves = std::move(curves);
  return panel;
}

// Just the label of the origin is set; a test that needs the origin's source text assigns it
// afterwards.
inline Plot MakePlot(std::string title, DataLabel label, std::vector<Panel> panels,
                     std::string source = "hand-made fixture") {
  Plot plot;
  plot.kind = "test";
  plot.title = std::move(title);
  plot.source = std::move(source);
  plot.origin.label = label;
  plot.panels = std::move(panels);
  return plot;
}

inline TerminalCanvasOptions MakeOptions(int width, int height,
                                         CellMarks marks = CellMarks::kBraille,
                                         bool colour = false) {
  TerminalCanvasOptions options;
  options.width = width;
  options.height = height;
  options.marks = marks;
  options.colour = colour;
  return options;
}

}  // namespace radikon::plot
