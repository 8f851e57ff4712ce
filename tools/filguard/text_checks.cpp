/*
 * Checks text files whose content stands between a start and an end marker. Both checks go through
 * the stream once, with ReadUpTo called first for the start marker and then for the end marker,
 * sharing one line counter. The aerosol check also gathers the header and the sum of the yields on
 * the way, and judges them after the last line is read.
 */
#include "text_checks.h"

#include <optional>
#include <string>

#include "data/number_text.h"
#include "data/shown_text.h"
#include "data/text_clean.h"
#include "data/text_lines.h"
#include "deposition/aerosol_file.h"
#include "number_token.h"
#include "table_checks.h"

namespace radikon::filguard {

namespace {

bool Contains(std::string_view line, std::string_view word) {
  return line.find(word) != std::string_view::npos;
}

// Reads lines up to and including the first that contains `marker`; returns its line number,
// or 0 when the file ends first. `each` sees every line before the marker.
template <typename Each>
int ReadUpTo(std::istream& in, std::string_view marker, int& line_number, Each each) {
  // The counter belongs to the caller, so a second call goes on from the line after the first
  // marker and the numbers stay those of the file. The marker may stand anywhere in its line.
  while (auto line = ReadTextLine(in)) {
    ++line_number;
    if (Contains(*line, marker)) return line_number;
    each(*line, line_number);
  }
  return 0;
}

}  // namespace

void CheckDescriptiveText(std::istream& in, FileCheck& check) {
  int line_number = 0;
  const auto ignore = [](const std::string&, int) {};
  const int start = ReadUpTo(in, "START DATA", line_number, ignore);
  if (start == 0) {
    check.Problem("", "no line holds \"START DATA\", so RADIKON finds no descriptions in it");
    return;
  }
  // The search begins on the next line, so an end marker before the start marker or on the same
  // line does not count.
  if (ReadUpTo(in, "END DATA", line_number, ignore) == 0) {
    check.Problem(
        "", "no line after \"START DATA\" (line " + std::to_string(start) + ") holds \"END DATA\"");
  }
}

void CheckAerosolFile(std::istream& in, FileCheck& check) {
  int line_number = 0;
  AerosolDefinition header;
  // The lines before the marker are the header; each one may add to `header`, which is judged at
  // the end.
  const int start = ReadUpTo(in, "START INPUT", line_number, [&](const std::string& line, int) {
    ReadAerosolHeaderLine(line, header);
  });
  if (start == 0) {
    check.Problem("", "no line holds \"START INPUT\", so RADIKON finds no size intervals in it");
    return;
  }

  int intervals = 0;
  double total_yield = 0;
  const int end = ReadUpTo(in, "END INPUT", line_number, [&](const std::string& line, int n) {
    if (Trim(line).empty()) return;  // RADIKON skips lines of blanks
    ++intervals;
    std::string rest = line;
    std::string tokens[3];
    // NextToken shortens `rest`, so the three tokens are filled in order; text after the third is
    // not looked at.
    for (auto& token : tokens) token = NextToken(rest);
    if (tokens[2].empty()) {
      // Since tokens fill from the left, the first empty one gives the count: "0.5 1" leaves
      // tokens[2] empty and gives 2.
      const int given = tokens[0].empty() ? 0 : tokens[1].empty() ? 1 : 2;
      check.Problem(AtLine(n), "it holds " + Counted(given, "number", "numbers") +
                                   "; a data line needs three: the lower and the upper diameter "
                                   "(um) and the yield");
    }
    for (const auto& token : tokens) {
      // Empty tokens are passed over here because the count above has already reported them.
      if (!token.empty() && !IsNumberText(token)) {
        std::string text = "\"";
        text += ShownText(token);
        text += "\" is not a number";
        check.Problem(AtLine(n), text);
      }
    }
    const double yield = NumberFromText(tokens[2]);
    if (yield < 0) {
      std::string text = "the yield is negative: ";
      text += ShownText(tokens[2]);
      check.Problem(AtLine(n), text);
    }
    total_yield += yield;
  });
  // Without the end marker the rest of the file was read as data lines, and the checks below still
  // judge it.
  if (end == 0) {
    check.Problem("", "no line after \"START INPUT\" (line " + std::to_string(start) +
                          ") holds \"END INPUT\"");
  }
  // With no intervals the sum is 0 as well, so the else keeps that from being reported twice.
  if (intervals == 0) {
    check.Problem("", "it has no size intervals between \"START INPUT\" and \"END INPUT\"");
  } else if (!(total_yield > 0)) {
    check.Problem("", "the yields add up to " + ShownNumber(total_yield) +
                          "; the total yield must be positive");
  }
  if (header.physical && !(header.density > 0 && header.shape_factor > 0)) {
    check.Problem("",
                  "it gives PHYSICAL DIAMETER without a positive DENSITY and SHAPE_FACTOR, "
                  "which the conversion to aerodynamic diameters needs");
  }
}

}  // namespace radikon::filguard
