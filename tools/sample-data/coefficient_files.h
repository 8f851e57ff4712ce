#pragma once

#include <map>
#include <string>

namespace radikon::sample {

// The record files of the sample data set by file name ("RADIKON.NDX", "AI.HDB", ...), each
// as the exact bytes to write into DATA/: the nuclide index, the decay summaries (established
// decay data) and every dose and risk coefficient file (illustrative values, said so in record
// 1 of each file).
std::map<std::string, std::string> CoefficientFiles();

// Record 1 of the coefficient files: the file's name and what it holds, and that its values are
// illustrative, cut to `width` characters.
std::string IllustrativeTitle(const std::string& file, const std::string& what, std::size_t width);

}  // namespace radikon::sample
