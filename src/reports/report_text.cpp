/*
 * Collects the current line in line_ and moves it to text_ when it ends, so column positions are
 * simply lengths of line_.
 */
#include "reports/report_text.h"

#include "reports/text.h"

namespace radikon {

ReportText& ReportText::Put(std::string_view piece) {
  line_ += piece;
  return *this;
}

ReportText& ReportText::TabTo(int column) {
  if (column < 1) column = 1;
  const auto target = static_cast<std::size_t>(column - 1);
  // With 12 characters, TabTo(13) adds nothing; with 13 it starts a new line of 12 blanks.
  if (line_.size() > target) EndLine();
  line_.resize(target, ' ');
  return *this;
}

ReportText& ReportText::NextZone() {
  constexpr std::size_t kZone = 14;
  // Length 13 grows to 14, and length 14 to 28, a full zone.
  line_.resize((line_.size() / kZone + 1) * kZone, ' ');
  return *this;
}

ReportText& ReportText::EndLine() {
  text_ += line_;
  text_ += "\r\n";
  line_.clear();
  return *this;
}

ReportText& ReportText::Rule(int length, int indent) {
  return Put(Spaces(indent)).Put(Dashes(length)).EndLine();
}

const std::string& ReportText::Text() {
  if (!line_.empty()) EndLine();
  return text_;
}

}  // namespace radikon
