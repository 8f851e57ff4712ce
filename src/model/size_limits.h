#pragma once

#include <string>
#include <string_view>

namespace radikon {

// The sizes RADIKON takes for an aerosol, the one rule every front end asks: the command lines,
// the intakes files, the plots and the dialogs.
//
// Diameters (the AD of mono-dispersed particles, the AMAD of the ICRP default and of log-normal
// aerosols), um: the ends of the diameter grid of RADIKON.DEP as radikon-deposition and the
// sample write it. Outside them the deposition model was never tabulated, and an interpolant's
// end piece, carried on over decades, gives fractions of no physical meaning (at 1E4 um, a
// centimetre-sized grain, they no longer stay between 0 and 1). The limits are fixed rather than
// read from the data root's table, so that a command line is judged before any file is read and
// the same size means the same thing in every data root; a root whose table covers less still
// takes these sizes, and its reports say that their values are extrapolated.
inline constexpr double kSmallestDiameter = 2E-5;
inline constexpr double kLargestDiameter = 300;

// The geometric standard deviation S_g of a log-normal aerosol: greater than 1 (at 1 there is no
// spread, and the density divides by ln S_g) and at most 10, far wider than any aerosol met in
// practice (the ICRP default is 2.5 at 5 um).
inline constexpr double kSgAbove = 1;
inline constexpr double kLargestSg = 10;

bool IsUsableDiameter(double diameter);
bool IsUsableSg(double sg);

// A size as the messages show it: four significant digits, the exponent without padding
// ("2E-5", "300", "0.001", "1E6").
std::string SizeText(double value);

// "from 2E-5 to 300 um"; "greater than 1 and at most 10".
std::string DiameterLimitsText();
std::string SgLimitsText();

// Why `value` cannot be the diameter or S_g that the user knows as `name` ("--amad", "AMAD"),
// naming the limits: "--amad must be a number from 2E-5 to 300 um". Empty when it can.
std::string DiameterProblem(std::string_view name, double value);
std::string SgProblem(std::string_view name, double sg);

// A log-normal aerosol: both values within their limits, then an integration range that can be
// found, then the 500-point rule's check of how much of the aerosol it counts. The first problem
// found, or empty.
std::string LogNormalProblem(double amad, double sg, std::string_view amad_name,
                             std::string_view sg_name);

}  // namespace radikon
