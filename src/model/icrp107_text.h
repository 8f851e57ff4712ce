#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace radikon {

// What the readers of the ICRP 107 files share: numbers as the source writes them, the error
// that names file, line and reason, and the splitting of the files' lines.
//
// Numbers keep the text the source gives them ("30.1671", "6e-04") next to their value, so that
// what is written from them can state them exactly as ICRP 107 does.

struct TableNumber {
  std::string text;
  double value = 0;
};

// Why a file of ICRP 107 could not be read: the file as shown to users, the line (1 is the
// first; 0 when the fault is not on one line, such as a missing file or a broken xz stream) and
// what is wrong.
struct Icrp107Error {
  std::string file;
  std::size_t line = 0;
  std::string reason;
};

// "DATA/ICRP107/emissions.csv.xz, line 12: ..." for messages.
std::string Describe(const Icrp107Error& err);

// The pieces the three readers are made of.
namespace icrp107 {

// The fields of a line between separators, empty ones kept: "a,,b" is "a", "", "b".
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ',');

// The blank-separated words of a line.
std::vector<std::string_view> SplitWords(std::string_view line);

// A whole field as a finite number, nothing before or after it.
bool ReadDouble(std::string_view text, double* value);

// A whole field as a finite number of at least 0; the text is kept in *number even when it is
// none, for the message.
bool ReadNumber(std::string_view text, TableNumber* number);

// Walks the lines of a text, LF or CR LF, numbering them from 1.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view* line) {
    if (start_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', start_);
    if (end == std::string_view::npos) end = text_.size();
    *line = text_.substr(start_, end - start_);
    if (line->ends_with('\r')) line->remove_suffix(1);
    start_ = end + 1;
    ++number_;
    return true;
  }
  std::size_t number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  std::size_t number_ = 0;
};

// Sets the line and reason of *err (its file is the caller's) and returns nothing.
template <typename T>
std::optional<T> Fail(Icrp107Error* err, std::size_t line, std::string reason) {
  err->line = line;
  err->reason = std::move(reason);
  return std::nullopt;
}

}  // namespace icrp107

}  // namespace radikon
