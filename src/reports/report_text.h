#pragma once

#include <string>
#include <string_view>

namespace radikon {

// Builds report text line by line from pieces, columns counted from 1. Lines end in CR LF.
class ReportText {
 public:
  // Appends a piece to the current line.
  ReportText& Put(std::string_view piece);
  // Spaces until the next character stands in `column`. When the line already holds `column`
  // characters or more, it is ended first and the new line gets column - 1 spaces.
  ReportText& TabTo(int column);
  // Spaces up to the start of the next 14-column zone (columns 15, 29, 43, ...), at least one.
  ReportText& NextZone();
  ReportText& EndLine();
  // A whole line: the piece, then the end of the line.
  ReportText& Line(std::string_view piece) { return Put(piece).EndLine(); }
  ReportText& EmptyLine() { return EndLine(); }
  // A rule of `length` dashes on its own line, after `indent` spaces.
  ReportText& Rule(int length, int indent = 0);

  // The length of the line being built.
  std::size_t LineLength() const { return line_.size(); }

  // The finished text; a line still being built is ended first.
  const std::string& Text();

 private:
  std::string text_;
  std::string line_;
};

}  // namespace radikon
