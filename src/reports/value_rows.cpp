/*
 * Converts rows between borrowed and owned form, so that a sink can keep them, and lists the files
 * read without repeats.
 */
#include "reports/value_rows.h"

#include <algorithm>

namespace radikon {

StoredValueRow::StoredValueRow(const ValueRow& row)
    : nuclide(row.nuclide),
      data_set(row.data_set),
      table(row.table),
      form(row.form),
      measure(row.measure),
      quantity(row.quantity),
      age_group(row.age_group),
      let(row.let),
      value(row.value),
      unit(row.unit),
      text(row.text),
      note(row.note) {
  if (row.size) size = *row.size;
}

// The views and the size pointer refer to this object, so the result must not outlive it or a
// change to it.
ValueRow StoredValueRow::View() const {
  ValueRow row;
  row.nuclide = nuclide;
  row.data_set = data_set;
  row.table = table;
  row.form = form;
  row.measure = measure;
  row.quantity = quantity;
  row.age_group = age_group;
  row.let = let;
  row.value = value;
  row.unit = unit;
  row.text = text;
  row.size = size ? &*size : nullptr;
  row.note = note;
  return row;
}

// Matched by shown_path alone; the first record for a path stays.
void ValueRows::NoteFile(FileRead file) {
  const bool known = std::any_of(files_.begin(), files_.end(), [&](const FileRead& f) {
    return f.shown_path == file.shown_path;
  });
  if (!known) files_.push_back(std::move(file));
}

}  // namespace radikon
