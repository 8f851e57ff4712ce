/*
 * Turns CSV text into one map per data record, keyed by the header's names, and records unreadable
 * text or uneven records as non-fatal gtest failures.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/csv_reader.h"

namespace radikon::testing {

// A CSV's rows by their header's column names.
using CsvRow = std::map<std::string, std::string>;

inline std::vector<CsvRow> ParseCsvRows(const std::string& text) {
  std::string problem;
  const auto records = ReadCsvRecords(text, &problem);
  EXPECT_TRUE(records) << problem;
  std::vector<CsvRow> rows;
  if (!records || records->empty()) return rows;
  const auto& names = records->front().fields;
  for (std::size_t r = 1; r < records->size(); ++r) {
    EXPECT_EQ((*records)[r].fields.size(), names.size()) << "record " << r;
    CsvRow row;
    // Stops at the shorter of header and record, so a short record leaves its missing columns out
    // of the map.
    for (std::size_t c = 0; c < names.size() && c < (*records)[r].fields.size(); ++c) {
      row[names[c]] = (*records)[r].fields[c];
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace radikon::testing
