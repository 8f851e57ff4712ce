// Draws a made-up plot in the terminal, to look at the renderer by eye (in tmux, say): it is
// built with the tests and never installed. The curves are invented, not data.
//
//   terminal_plot_demo [square|spectrum|many] [--ascii|--braille] [--colour|--no-colour]
//                      [--size COLUMNSxROWS]
//
// Without options it draws for the terminal it runs in, as a plot command would.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "plot/plot_fixture.h"
#include "plot/terminal_environment.h"
#include "plot/terminal_plot.h"

namespace {

using radikon::DataLabel;
using namespace radikon::plot;

// Two power laws on log axes, which must look like straight lines of slope 2 and 3, so a fault in
// the scales shows at once.
Plot SquarePlot() {
  Curve square = MakeCurve("x^2", {}, {}), cube = MakeCurve("x^3", {}, {});
  for (int i = 0; i <= 100; ++i) {
    // The exponent runs evenly from -2 to 2, so the points are equally spaced on the log axis: i =
    // 0 gives 0.01, i = 50 gives 1 and i = 100 gives 100.
    const double x = std::pow(10.0, -2 + 4.0 * i / 100);
    square.x.push_back(x);
    square.y.push_back(x * x);
    cube.x.push_back(x);
    cube.y.push_back(x * x * x);
  }
  // Both markers satisfy y = x^2, so they must sit on the first curve.
  const Curve marks = MakeCurve("x = 1 and 5", {1, 5}, {1, 25}, CurveStyle::kMarkers);
  return MakePlot(
      "y = x^2 and y = x^3 (made up, to try the terminal plot)", DataLabel::kIllustrative,
      {MakePanel(MakeAxis(Scale::kLog, "Made-up length", "um"),
                 MakeAxis(Scale::kLog, "Made-up quantity", "a.u."), {square, cube, marks})},
      "none, invented curves");
}

Plot SpectrumPlot() {
  // Both panels use this axis with its fixed limits, so they line up although the beta curve ends
  // at 0.52 and the lines reach 1.1.
  const Axis energy = MakeAxis(Scale::kLinear, "Energy", "MeV", 0, 1.2);
  const Panel lines =
      MakePanel(energy, MakeAxis(Scale::kLog, "Yield per decay"),
                {MakeCurve("gamma", {0.662, 0.032, 1.1}, {0.85, 0.04, 0.002}, CurveStyle::kSticks),
                 MakeCurve("X ray", {0.0045, 0.036}, {0.01, 0.02}, CurveStyle::kSticks)});
  Curve density = MakeCurve("beta", {}, {});
  for (int i = 0; i <= 60; ++i) {
    const double e = 0.52 * i / 60;
    density.x.push_back(e);
    // The density is 0 at both ends, e = 0 and e = 0.52. It peaks at a third of the range: i = 20
    // gives e = 0.173 and a density of about 0.62.
    density.y.push_back(e * (0.52 - e) * (0.52 - e) * 30);
  }
  const Panel beta = MakePanel(energy, MakeAxis(Scale::kLinear, "Probability", "1/MeV"), {density});
  return MakePlot("A made-up line spectrum over a made-up beta spectrum", DataLabel::kIllustrative,
                  {lines, beta}, "none, invented lines");
}

Plot ManyPlot() {
  Panel panel = MakePanel(MakeAxis(Scale::kLog, "Made-up diameter", "um"),
                          MakeAxis(Scale::kLinear, "Made-up fraction"));
  // Ten curves that cross one another try the colours, the legend and overlapping marks together.
  for (int c = 0; c < 10; ++c) {
    Curve curve = MakeCurve("curve " + std::to_string(c + 1), {}, {});
    for (int i = 0; i <= 80; ++i) {
      const double log_d = -3 + 5.0 * i / 80;
      curve.x.push_back(std::pow(10.0, log_d));
      // The sine is shifted by 0.6 for each curve, and the values stay between 0.05 and 0.95.
      curve.y.push_back(0.5 + 0.45 * std::sin(log_d + c * 0.6));
    }
    panel.curves.push_back(curve);
  }
  return MakePlot("Ten made-up curves on a log x axis", DataLabel::kIllustrative, {panel},
                  "none, invented curves");
}

}  // namespace

int main(int argc, char** argv) {
  // The descriptor is standard output because the picture goes there. Detection comes first so
  // that the options below can override single settings and leave the others as found.
  TerminalCanvasOptions options = CanvasOptionsFor(TerminalEnvironmentOf(STDOUT_FILENO));
  std::string which = "square";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ascii") {
      options.marks = CellMarks::kAscii;
    } else if (arg == "--braille") {
      options.marks = CellMarks::kBraille;
    } else if (arg == "--colour") {
      options.colour = true;
    } else if (arg == "--no-colour") {
      options.colour = false;
    } else if (arg == "--size" && i + 1 < argc) {
      // This branch needs a following argument, which ++i consumes: "100x30" sets a width of 100
      // and a height of 30. When --size comes last, control falls through to the usage message.
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) {
        std::cerr << "--size takes COLUMNSxROWS\n";
        return 2;
      }
    } else if (arg == "square" || arg == "spectrum" || arg == "many") {
      // If several plots are named, the last one wins.
      which = arg;
    } else {
      std::cerr << "usage: terminal_plot_demo [square|spectrum|many] [--ascii|--braille] "
                   "[--colour|--no-colour] [--size COLUMNSxROWS]\n";
      return 2;
    }
  }
  const Plot plot = which == "spectrum" ? SpectrumPlot()
                    : which == "many"   ? ManyPlot()
                                        : SquarePlot();
  // The drawn lines carry no line ends, so they are added here.
  for (const std::string& line : DrawPlot(plot, options)) std::cout << line << '\n';
  return 0;
}
