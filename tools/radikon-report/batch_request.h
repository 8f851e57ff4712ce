#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/nuclide_index.h"
#include "inhalation/data_set_reports.h"

namespace radikon {

// The sizes the inhalation data sets take from the command line.
struct SizeOptions {
  std::optional<double> ad, amad, sg;
  std::optional<std::string> aerosol_file;
};

// What one run of the batch command asks for: nuclides and data sets, each a list as written or
// `all`.
struct BatchRequest {
  bool all_nuclides = false;
  std::vector<std::string> nuclides;  // as written, in the order given (empty with all)
  bool all_data_sets = false;
  std::vector<DataSet> data_sets;  // in the order given (empty with all)
  SizeOptions size;
};

// Splits "Cs-137,Sr-90" at the commas. Returns nothing, with the reason in `problem`, for an
// empty element, or `all` in a list of several.
std::optional<std::vector<std::string>> SplitNameList(const std::string& text, const char* what,
                                                      std::string* problem);

// Builds the request from the NUCLIDE and DATASET words and checks it as a whole: data set
// names, the size options each inhalation data set needs, size options that apply to none of the
// data sets, sizes the dialogs would refuse. Unknown nuclides are not looked up here (they are
// a data problem). Returns nothing with the reason in `problem` for bad usage; when the reason
// is an unknown data set, `unknown_data_set` is set too.
std::optional<BatchRequest> MakeBatchRequest(const std::string& nuclides,
                                             const std::string& data_sets, const SizeOptions& size,
                                             std::string* problem, bool* unknown_data_set);

// The data sets of one nuclide the request asks for, in order. With `all`: every data set the
// nuclide has (in the order of the data-set menu), the inhalation doses only when their size
// options are given. A named data set comes back even when the nuclide lacks it; the caller
// tells the user so.
std::vector<DataSet> RequestedDataSets(const BatchRequest& request, const NuclideRecord& record);

// Whether the size options bring this inhalation dose data set into `all`.
bool SizeOptionsBring(DataSet set, const SizeOptions& size);

}  // namespace radikon
