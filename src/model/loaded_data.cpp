/*
 * Opens and parses the files of one data root on demand and keeps the outcome, failures included,
 * so that later calls can answer from memory. For the parsed tables the outer optional says
 * whether loading was tried and the inner one whether it worked. The deposition table goes through
 * Records, while the ICRP 66 table and the text files are read whole. Along the way files_
 * collects what provenance lists; TextLines adds nothing to it.
 */
#include "model/loaded_data.h"

#include <sstream>

#include "data/text_clean.h"
#include "data/text_lines.h"
#include "model/icrp107.h"

namespace radikon {

namespace {

constexpr std::size_t kBlockBytes = 8 * 1024;

// Record 1 of a data file as a title: printable characters only (no record end, no padding).
std::string TitleOf(const RecordFile& file) {
  std::string title;
  for (const char c : file.Read(1)) {
    // Bytes from 0x80 up are dropped whether char is signed or not: as negative values they fail
    // the first test, as large ones the second.
    if (c >= ' ' && c <= '~') title += c;
  }
  return Trim(title);
}

LoadError Missing(std::string_view name) {
  return {LoadError::Kind::kMissing, DataRoot::ShownPath(kDataFolder, name), {}};
}

}  // namespace

const RecordFile* LoadedData::Records(const RecordFileSpec& spec, LoadError* err) {
  if (const auto found = record_files_.find(spec.name); found != record_files_.end()) {
    if (found->second.file && found->second.file->RecordLength() == spec.record_length) {
      return found->second.file.get();
    }
    // An entry without a file records an earlier attempt that failed, so the same error is given
    // again without another search of the disk.
    if (!found->second.file) {
      if (err) *err = Missing(spec.name);
      return nullptr;
    }
  }
  OpenRecordFile open;
  const auto path = root_.Find(kDataFolder, spec.name);
  // The run reads the nuclides' records of each file one after the other: a block at a time.
  if (path) {
    if (auto source = root_.Files().Open(*path, nullptr)) {
      open.file = std::make_unique<RecordFile>(BlockCache(std::move(source), kBlockBytes),
                                               spec.record_length);
    }
  }
  if (!open.file) {
    // The empty entry is stored on purpose: it is what lets the next call for this name fail at
    // once.
    record_files_[std::string(spec.name)] = std::move(open);
    if (err) *err = Missing(spec.name);
    return nullptr;
  }
  const std::string title = TitleOf(*open.file);
  open.origin = OriginOfTitle(title);
  files_.push_back({DataRoot::ShownPath(kDataFolder, spec.name), *path, title});
  // Taken before `open` is moved from. Moving the unique_ptr into the map leaves the RecordFile
  // itself where it is, so the pointer still holds afterwards.
  const RecordFile* file = open.file.get();
  record_files_[std::string(spec.name)] = std::move(open);
  return file;
}

DataOrigin LoadedData::OriginOf(const RecordFile& file) const {
  // The file is recognised by its address, not its name. One that is not in the map has its title
  // read again from record 1.
  for (const auto& [name, open] : record_files_) {
    if (open.file.get() == &file) return open.origin;
  }
  return OriginOfTitle(TitleOf(file));
}

const DepositionFile* LoadedData::Deposition(LoadError* err) {
  if (!deposition_) {
    deposition_.emplace();
    // Records writes a missing file's error straight into the kept entry, so later calls repeat
    // it. It also lists the file in files_ as soon as it opens, even if the parse below then
    // fails.
    if (const RecordFile* records = Records(kDepositionFile, &deposition_->error)) {
      std::string problem;
      deposition_->table = ReadDepositionFile(*records, &problem);
      if (!deposition_->table) {
        deposition_->error = {LoadError::Kind::kDamaged,
                              DataRoot::ShownPath(kDataFolder, kDepositionFile.name), problem};
      }
    }
  }
  if (!deposition_->table) {
    if (err) *err = deposition_->error;
    return nullptr;
  }
  return &*deposition_->table;
}

const Icrp66Table* LoadedData::Icrp66(LoadError* err) {
  if (!icrp66_) {
    icrp66_.emplace();
    const std::string shown = DataRoot::ShownPath(kDataFolder, kIcrp66File);
    const auto path = root_.Find(kDataFolder, kIcrp66File);
    const std::optional<std::string> bytes = root_.ReadWhole(kDataFolder, kIcrp66File);
    // The bytes give the table and the path goes into the list of files read, so the lack of
    // either counts as a missing file.
    if (!path || !bytes) {
      icrp66_->error = Missing(kIcrp66File);
    } else {
      std::string problem;
      std::istringstream in(*bytes);
      icrp66_->table = ParseIcrp66Table(in, &problem);
      if (icrp66_->table) {
        // Listed only once the table has parsed; a damaged file does not appear among the files
        // read.
        files_.push_back({shown, *path, ""});
      } else {
        icrp66_->error = {LoadError::Kind::kDamaged, shown, problem};
      }
    }
  }
  if (!icrp66_->table) {
    if (err) *err = icrp66_->error;
    return nullptr;
  }
  return &*icrp66_->table;
}

const std::vector<DecayNuclide>* LoadedData::Icrp107Index(LoadError* err) {
  if (!icrp107_index_) {
    icrp107_index_.emplace();
    const std::string shown = std::string(kIcrp107Folder) + "/" + std::string(kIcrp107IndexFile);
    // The folder is looked for separately so that its absence can be told from a fault inside it:
    // the first is kMissing, whatever LoadIcrp107Index then reports is kDamaged.
    const auto folder = FindIcrp107Folder(root_);
    if (!folder) {
      icrp107_index_->error = {LoadError::Kind::kMissing, shown, {}};
    } else {
      Icrp107Error problem;
      icrp107_index_->table = LoadIcrp107Index(root_, &problem);
      if (icrp107_index_->table) {
        files_.push_back({shown, *folder / kIcrp107IndexFile, ""});
      } else {
        const std::string where =
            problem.line > 0 ? "line " + std::to_string(problem.line) + ": " : "";
        icrp107_index_->error = {LoadError::Kind::kDamaged,
                                 problem.file.empty() ? shown : problem.file,
                                 where + problem.reason};
      }
    }
  }
  if (!icrp107_index_->table) {
    if (err) *err = icrp107_index_->error;
    return nullptr;
  }
  return &*icrp107_index_->table;
}

const std::vector<std::string>* LoadedData::TextLines(std::string_view name) {
  auto found = text_files_.find(name);
  if (found == text_files_.end()) {
    std::optional<std::vector<std::string>> lines;
    if (const auto bytes = root_.ReadWhole(kDataFolder, name)) {
      std::istringstream in(*bytes);
      // Created before the loop, so a file that is there but yields no lines gives an empty list,
      // not the nullptr of a missing file.
      lines.emplace();
      while (auto line = ReadTextLine(in)) lines->push_back(std::move(*line));
    }
    // A missing file is stored too, as nullopt, and is not looked for again. Entries of a std::map
    // stay in place when others are added, so pointers handed out earlier remain valid.
    found = text_files_.emplace(std::string(name), std::move(lines)).first;
  }
  return found->second ? &*found->second : nullptr;
}

void LoadedData::NoteFile(FileRead file) {
  for (const FileRead& known : files_) {
    // The shown path alone identifies a file: a second note of it is dropped, even with another
    // path or title, and the first keeps its place in the order.
    if (known.shown_path == file.shown_path) return;
  }
  files_.push_back(std::move(file));
}

}  // namespace radikon
