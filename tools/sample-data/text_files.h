#pragma once

#include <map>
#include <string>
#include <vector>

namespace radikon::sample {

// The text files of the sample data set by path below the data root ("DATA/Ingest.TXT",
// "Input/bimodal.inp", ...), as the exact bytes to write (CR LF line ends): the descriptive texts
// of chemical and vapour forms, the list of nuclides with their data sets, the table of skin
// dose-rate coefficients and the example aerosol definition files.
std::map<std::string, std::string> TextFiles();

// The lines of a descriptive text file in block order: for each element searched, its heading
// (key and name) and its descriptions. Blocks are ordered so that the search for every element
// key finds that element's own heading first; throws std::logic_error if no order does.
std::string DescriptiveText(const std::string& title,
                            const std::map<std::string, std::vector<std::string>>& blocks);

}  // namespace radikon::sample
