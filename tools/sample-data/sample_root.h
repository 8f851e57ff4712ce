#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace radikon::sample {

// Every file of the sample data root by its path below the root ("DATA/RADIKON.NDX",
// "Input/bimodal.inp"), as exact bytes: the record files, the deposition tables computed with
// the ICRP 66 model, the text files, and the user guide (UserGuide.pdf and UserGuide.txt) copied
// from `guide_dir`.
std::map<std::string, std::string> SampleRootFiles(const std::filesystem::path& guide_dir);

// Writes SampleRootFiles into `root` (creating DATA/ and Input/). Files of the root that the
// sample does not hold are left alone.
void WriteSampleRoot(const std::filesystem::path& root, const std::filesystem::path& guide_dir);

}  // namespace radikon::sample
