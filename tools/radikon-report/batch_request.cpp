/*
 * Turns the nuclide and data-set words of the command line, with the size options, into one
 * checked request, and later works out which data sets that request means for a given nuclide.
 * MakeBatchRequest splits both words, resolves the data-set names and then checks the sizes
 * against the request as a whole. SizesOf says which options a data set needs; both the check and
 * the choice of what `all` brings rest on it, so the two cannot disagree. RequestedDataSets relies
 * on a request that has passed these checks.
 */
#include "batch_request.h"

#include <cmath>

#include "model/size_limits.h"

namespace radikon {

namespace {

constexpr std::string_view kAll = "all";

struct WantedSizes {
  bool ad = false, amad = false, sg = false, file = false;
};

// Data sets other than inhalation doses want nothing, so they can never justify a size option. A
// size case without a branch in the switch would also come back as wanting nothing.
WantedSizes SizesOf(DataSet set) {
  WantedSizes wanted;
  if (!IsInhalationDose(set)) return wanted;
  switch (SizeCaseOf(set)) {
    case SizeCase::kMono:
      wanted.ad = true;
      break;
    case SizeCase::kIcrp:
      wanted.amad = true;
      break;
    case SizeCase::kLogNormal:
      wanted.amad = true;
      wanted.sg = true;
      break;
    case SizeCase::kArbitrary:
      wanted.file = true;
      break;
  }
  return wanted;
}

// The data sets the request can bring for some nuclide: those named, or with `all` every one
// that its size options do not leave out.
std::vector<DataSet> PossibleDataSets(const BatchRequest& request) {
  if (!request.all_data_sets) return request.data_sets;
  std::vector<DataSet> sets;
  for (const auto& info : AllDataSets()) {
    // With `all`, an inhalation data set that lacks an option is left out here instead of being
    // reported. Given only --amad, the kIcrp sets stay and the kLogNormal sets, which want --sg
    // too, drop out.
    if (!IsInhalationDose(info.id) || SizeOptionsBring(info.id, request.size)) {
      sets.push_back(info.id);
    }
  }
  return sets;
}

std::string DataSetWords(const BatchRequest& request) {
  if (request.all_data_sets) return std::string(kAll);
  std::string words;
  for (const DataSet set : request.data_sets) {
    if (!words.empty()) words += ", ";
    words += InfoOf(set).command_name;
  }
  return words;
}

// The size options against the data sets: each named inhalation data set has the ones it
// needs, every option given serves at least one data set, and the values are usable.
std::string SizeOptionProblem(const BatchRequest& request) {
  const SizeOptions& size = request.size;
  // Empty text means the option is there or not wanted. Only data sets named by the user can fail
  // this test, because PossibleDataSets has already dropped the incomplete ones under `all`.
  const auto need = [](DataSet set, bool wanted, bool given, const char* option) {
    std::string problem;
    if (wanted && !given) {
      problem += InfoOf(set).command_name;
      problem += " needs ";
      problem += option;
    }
    return problem;
  };
  // Collects what at least one possible data set wants. The rest of the function uses it to find
  // options that serve nothing and to know which optionals hold a value.
  WantedSizes any;
  for (const DataSet set : PossibleDataSets(request)) {
    const WantedSizes wanted = SizesOf(set);
    for (const auto& problem :
         {need(set, wanted.ad, size.ad.has_value(), "--ad"),
          need(set, wanted.amad, size.amad.has_value(), "--amad"),
          need(set, wanted.sg, size.sg.has_value(), "--sg"),
          need(set, wanted.file, size.aerosol_file.has_value(), "--aerosol-file")}) {
      if (!problem.empty()) return problem;
    }
    any.ad = any.ad || wanted.ad;
    any.amad = any.amad || wanted.amad;
    any.sg = any.sg || wanted.sg;
    any.file = any.file || wanted.file;
  }
  const auto unused = [&](bool wanted, bool given, const char* option) {
    std::string problem;
    if (!wanted && given) {
      problem += option;
      problem += " does not apply to ";
      problem += DataSetWords(request);
      // With `all` and --sg but no --amad, the log-normal sets have dropped out and --sg serves
      // nothing, so the message says what would bring them back. The string_view makes this a
      // comparison of characters, not of pointers.
      if (request.all_data_sets && option == std::string_view("--sg")) {
        problem += " (the -lognormal data sets need --amad as well)";
      }
    }
    return problem;
  };
  for (const auto& problem : {unused(any.ad, size.ad.has_value(), "--ad"),
                              unused(any.amad, size.amad.has_value(), "--amad"),
                              unused(any.sg, size.sg.has_value(), "--sg"),
                              unused(any.file, size.aerosol_file.has_value(), "--aerosol-file")}) {
    if (!problem.empty()) return problem;
  }
  // The values can be dereferenced from here on: a size is marked in `any` only after the loop
  // found it given for each data set that wants it.
  if (any.ad) {
    if (std::string problem = DiameterProblem("--ad", *size.ad); !problem.empty()) return problem;
  }
  // SizesOf sets amad wherever it sets sg, so *size.amad is present here too. The pair is checked
  // together, and --amad by itself only when no log-normal set is involved.
  if (any.sg) {
    if (std::string problem = LogNormalProblem(*size.amad, *size.sg, "--amad", "--sg");
        !problem.empty()) {
      return problem;
    }
  } else if (any.amad) {
    if (std::string problem = DiameterProblem("--amad", *size.amad); !problem.empty()) {
      return problem;
    }
  }
  if (any.file) {
    const std::string& file = *size.aerosol_file;
    // The names "." and ".." contain no separator, so they need a test of their own.
    if (file.empty() || file == "." || file == ".." ||
        file.find_first_of("/\\") != std::string::npos) {
      return "--aerosol-file takes the name of a file in the Input folder, without a path";
    }
  }
  return {};
}

}  // namespace

std::optional<std::vector<std::string>> SplitNameList(const std::string& text, const char* what,
                                                      std::string* problem) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // For "Cs-137,Sr-90" the first comma is at 6, which gives "Cs-137" and start 7; the next
    // search finds none, and a length of npos takes the rest, "Sr-90".
    names.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
    // Catches an empty text and a leading, doubled or trailing comma. After a trailing comma
    // `start` equals the text's length, where substr still gives an empty string and does not
    // throw.
    if (names.back().empty()) {
      *problem += "an empty ";
      *problem += what;
      *problem += " in '";
      *problem += text;
      *problem += "'";
      return std::nullopt;
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (names.size() > 1) {
    for (const auto& name : names) {
      if (name == kAll) {
        *problem += "'all' stands alone, not in a list: '";
        *problem += text;
        *problem += "'";
        return std::nullopt;
      }
    }
  }
  return names;
}

bool SizeOptionsBring(DataSet set, const SizeOptions& size) {
  const WantedSizes wanted = SizesOf(set);
  // Each optional is tested for being given, not for its value, so a size of 0 counts as given. A
  // data set that wants nothing yields true.
  return (!wanted.ad || size.ad) && (!wanted.amad || size.amad) && (!wanted.sg || size.sg) &&
         (!wanted.file || size.aerosol_file);
}

// SplitNameList and the name lookup append to `problem`, so it should come in empty; the size
// check replaces its text, which leaves it empty on success.
std::optional<BatchRequest> MakeBatchRequest(const std::string& nuclides,
                                             const std::string& data_sets, const SizeOptions& size,
                                             std::string* problem, bool* unknown_data_set) {
  *unknown_data_set = false;
  BatchRequest request;
  request.size = size;
  const auto nuclide_names = SplitNameList(nuclides, "NUCLIDE", problem);
  if (!nuclide_names) return std::nullopt;
  if (nuclide_names->size() == 1 && nuclide_names->front() == kAll) {
    request.all_nuclides = true;
  } else {
    request.nuclides = *nuclide_names;
  }
  const auto set_names = SplitNameList(data_sets, "DATASET", problem);
  if (!set_names) return std::nullopt;
  if (set_names->size() == 1 && set_names->front() == kAll) {
    request.all_data_sets = true;
  } else {
    // Names keep their order and are not made unique, so a data set named twice comes back twice.
    for (const auto& name : *set_names) {
      const auto set = DataSetFromName(name);
      if (!set) {
        *problem += "unknown data set '";
        *problem += name;
        *problem += "'";
        *unknown_data_set = true;
        return std::nullopt;
      }
      request.data_sets.push_back(*set);
    }
  }
  *problem = SizeOptionProblem(request);
  if (!problem->empty()) return std::nullopt;
  return request;
}

std::vector<DataSet> RequestedDataSets(const BatchRequest& request, const NuclideRecord& record) {
  if (!request.all_data_sets) return request.data_sets;
  std::vector<DataSet> sets;
  for (const DataSet set : PossibleDataSets(request)) {
    if (IsOffered(record, set)) sets.push_back(set);
  }
  return sets;
}

}  // namespace radikon
