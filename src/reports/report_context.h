#pragma once

#include <memory>
#include <string_view>

#include "data/data_root.h"
#include "model/loaded_data.h"
#include "platform/message_console.h"
#include "reports/report_output.h"
#include "reports/value_rows.h"

namespace radikon {

// What a report needs from its caller: where the data are, where its messages go, and where its
// text goes. Passed explicitly; reports keep nothing between runs. With `values` set, reports
// also put every number they print there as a row; the text stays the same either way.
//
// The data come through a LoadedData, so that a run of many reports reads each file once. A
// context made from a data root alone has a LoadedData of its own: the interactive program makes
// one per report, and so reads files the user may have replaced meanwhile afresh.
struct ReportContext {
  ReportContext(LoadedData& loaded, MessageConsole& console, ReportOutput& output,
                ValueRows* values = nullptr)
      : data(loaded), root(loaded.Root()), console(console), output(output), values(values) {}
  ReportContext(const DataRoot& root, MessageConsole& console, ReportOutput& output,
                ValueRows* values = nullptr)
      : own_data_(std::make_unique<LoadedData>(root)),
        data(*own_data_),
        root(root),
        console(console),
        output(output),
        values(values) {}

 private:
  std::unique_ptr<LoadedData> own_data_;

 public:
  LoadedData& data;
  const DataRoot& root;
  MessageConsole& console;
  ReportOutput& output;
  ValueRows* values = nullptr;
};

// How a report ended. A report that does not write has already told the user why on the
// console, in its own words.
enum class ReportStatus {
  kWritten,       // its section is in the report
  kMissingData,   // a data file is missing: nothing (or only what came before it) was written
  kOutputFailed,  // the report file could not be written
  kLeft,          // the user left a size dialog: nothing was written
  kBadData,       // a data or aerosol file, or a size, the report cannot use: nothing written
};

}  // namespace radikon
