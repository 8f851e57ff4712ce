/*
 * Builds data file names by joining text, without touching a disk or checking the number or code
 * given.
 */
#include "data/data_files.h"

namespace radikon {

std::string ExternalTableFile(int t) {
  std::string name = "FGR12III";
  name += std::to_string(t);
  name += ".DAT";
  return name;
}

std::string RegionFile(std::string_view code, DoseKind kind) {
  std::string name(code);
  name += kind == DoseKind::kCommitted ? ".HDB" : ".INT";
  return name;
}

}  // namespace radikon
