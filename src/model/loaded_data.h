#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_files.h"
#include "data/data_root.h"
#include "data/record_file.h"
#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "model/data_origin.h"
#include "model/icrp107_index.h"
#include "model/load_error.h"

namespace radikon {

// A data file that was read, as provenance lists it: its name as shown ("DATA/RK_ING.HDB"),
// where it is, and its title (record 1, trimmed) where it has one.
struct FileRead {
  std::string shown_path;
  std::filesystem::path path;
  std::string title;
};

// The files of one data root as a process reads them: each opened (and each table parsed) once,
// on first use, and kept for the rest of the run, however many reports and intakes use it. It
// keeps the list of files read, in the order first read, for the provenance of exported values.
//
// Not thread-safe: one per thread of work.
class LoadedData {
 public:
  explicit LoadedData(const DataRoot& root) : root_(root) {}
  LoadedData(const LoadedData&) = delete;
  LoadedData& operator=(const LoadedData&) = delete;

  const DataRoot& Root() const { return root_; }

  // A record file of DATA/; nullptr with a kMissing error when it is not there or cannot be read.
  const RecordFile* Records(const RecordFileSpec& spec, LoadError* err);
  // What the file's title says its values are (the file must have been opened by Records).
  DataOrigin OriginOf(const RecordFile& file) const;

  // DATA/RADIKON.DEP and DATA/ICRP66.TXT, read and checked once.
  const DepositionFile* Deposition(LoadError* err);
  const Icrp66Table* Icrp66(LoadError* err);

  // The nuclide index of ICRP 107 (DATA/ICRP107/nuclides.csv, with the other files of its
  // folder there, as LoadIcrp107Index checks), read and checked once. nullptr with a kMissing
  // error when the root has no DATA/ICRP107/ folder (a root may hold none); with a kDamaged
  // error, naming the file and the line, when the folder is there but is not whole or its index
  // cannot be read.
  const std::vector<DecayNuclide>* Icrp107Index(LoadError* err);

  // The lines of a text file of DATA/ (the form descriptions); nullptr when it is missing.
  const std::vector<std::string>* TextLines(std::string_view name);

  // Notes a file read that is not a record file of DATA/ (an aerosol file of Input/).
  void NoteFile(FileRead file);
  const std::vector<FileRead>& FilesRead() const { return files_; }

 private:
  struct OpenRecordFile {
    std::unique_ptr<RecordFile> file;
    DataOrigin origin;
  };
  template <typename Table>
  struct Parsed {
    std::optional<Table> table;
    LoadError error;
  };

  const DataRoot& root_;
  std::map<std::string, OpenRecordFile, std::less<>> record_files_;
  std::optional<Parsed<DepositionFile>> deposition_;
  std::optional<Parsed<Icrp66Table>> icrp66_;
  std::optional<Parsed<std::vector<DecayNuclide>>> icrp107_index_;
  std::map<std::string, std::optional<std::vector<std::string>>, std::less<>> text_files_;
  std::vector<FileRead> files_;
};

}  // namespace radikon
