#include "reports/value_rows.h"

#include <algorithm>
#include <cctype>

#include "data/text_clean.h"

namespace radikon {

void ValueRows::Add(ValueRow row) {
  if (row.data_set.empty()) row.data_set = data_set_;
  rows_.push_back(std::move(row));
}

void ValueRows::NoteFile(FileRead file) {
  const bool known = std::any_of(files_.begin(), files_.end(), [&](const FileRead& f) {
    return f.shown_path == file.shown_path;
  });
  if (!known) files_.push_back(std::move(file));
}

void ValueRows::KeepFirst(std::size_t count) {
  if (count < rows_.size()) rows_.resize(count);
}

}  // namespace radikon
