/*
 * Gathers the sample data root in memory as a map from relative path to exact bytes, then writes
 * it out. The bytes come from generators, from the ICRP 107 data and from two user guide files
 * read from disk. A later assignment to the same path replaces an earlier one.
 */
#include "sample-data/sample_root.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "deposition/model/table_files.h"
#include "model/icrp107.h"
#include "sample-data/coefficient_files.h"
#include "sample-data/decay_data.h"
#include "sample-data/icrp107_files.h"
#include "sample-data/record_writer.h"
#include "sample-data/text_files.h"

namespace radikon::sample {

namespace {

// Binary mode keeps line ends and the bytes of the PDF unchanged on every platform.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::map<std::string, std::string> SampleRootFiles(const std::filesystem::path& guide_dir) {
  std::map<std::string, std::string> files;
  for (auto& [name, bytes] : CoefficientFiles()) files["DATA/" + name] = std::move(bytes);
  // Keys from TextFiles already hold their folder, DATA/ or Input/, so no prefix is added.
  for (auto& [path, bytes] : TextFiles()) files[path] = std::move(bytes);
  namespace dm = deposition_model;
  files["DATA/RADIKON.DEP"] = dm::DepositionFileText(dm::DepositionGrid());
  files["DATA/ICRP66.TXT"] = dm::Icrp66FileText(dm::Icrp66Amads());
  // The decay data come from ICRP 107: its files go into the root as they are, with the
  // authors' notice that goes with every copy.
  const std::string folder = std::string(kIcrp107Folder) + "/";
  files[folder + std::string(kIcrp107IndexFile)] = std::string(Icrp107IndexCsv());
  files[folder + std::string(kIcrp107EmissionsFile)] = std::string(Icrp107EmissionsXz());
  files[folder + std::string(kIcrp107SpectraFile)] = std::string(Icrp107BetaSpectra());
  files[std::string(kDecayLicensePath)] = std::string(Icrp107LicenseText());
  files["DATA/UserGuide.pdf"] = ReadWhole(guide_dir / "UserGuide.pdf");
  files["DATA/UserGuide.txt"] = ReadWhole(guide_dir / "UserGuide.txt");
  return files;
}

void WriteSampleRoot(const std::filesystem::path& root, const std::filesystem::path& guide_dir) {
  // The whole map is built before the first write, so a guide file that cannot be opened throws
  // while `root` is still untouched.
  for (const auto& [path, bytes] : SampleRootFiles(guide_dir)) WriteFile(root / path, bytes);
}

}  // namespace radikon::sample
