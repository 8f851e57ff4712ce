/*
 * Runs CheckIndex on index files built in memory, each with at most one change from a faultless
 * one, and compares both the findings and the nuclides handed to the callback. OnePerElement gives
 * the names, a case's change alters them or the header values, and IndexBytes turns the result
 * into records. Record 1 is the header, so the name at position i lands in record i + 2; the
 * record numbers in the expectations follow from that.
 */
#include "index_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/elements.h"
#include "finding_match.h"
#include "fixture/fixture_root.h"

namespace radikon::filguard {
namespace {

using testing::Problem;
using testing::Warning;

const std::string kFile = "DATA/RADIKON.NDX";

// One nuclide of every element with data, "Ac-100" ... "Zr-100", in byte order.
std::vector<std::string> OnePerElement() {
  std::vector<std::string> names;
  const std::string_view keys = DataElementKeys();
  for (std::size_t i = 0; i < keys.size(); i += 2) {
    const std::string key(keys.substr(i, 2));
    // A one-letter symbol has its "-" inside the two-character key: "I-" gives "I-100", while "Cs"
    // gives "Cs-100".
    names.push_back(key[1] == '-' ? key + "100" : key + "-100");
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CompareNames(PadNuclideName(a), PadNuclideName(b)) < 0;
  });
  return names;
}

// The contents of an index file before they become bytes. By default the range starts at record 2,
// right after the header.
struct Index {
  std::vector<std::string> names;
  int first = 2;
  int last = 0;  // 0: the last name's record
};

std::string IndexBytes(const Index& index) {
  ::radikon::testing::RecordFileBuilder file(kIndexFile.record_length);
  // Worked out after the case has changed the names, so an inserted or erased name moves the last
  // record too: 97 names give 98. Since 0 stands for this default, a case cannot ask for a
  // LastRecord of 0.
  const int last = index.last != 0 ? index.last : static_cast<int>(index.names.size()) + 1;
  file.Add().SetRight(0, 4, std::to_string(index.first)).SetRight(4, 4, std::to_string(last));
  for (const auto& name : index.names) file.Add().Set(0, name).SetRight(95, 3, "1");
  return file.Bytes();
}

// The count of nuclides is checked apart from the findings because a fault need not stop a
// nuclide: a blank or repeated name is reported and still returned.
struct IndexCase {
  const char* name;
  std::function<void(Index&)> change;
  std::vector<testing::Expected> expected;
  std::size_t nuclides_returned;
};

// The name must be in the list: for an absent one this gives names.size(), which is no element to
// swap or erase.
std::size_t Position(const Index& index, const std::string& name) {
  return static_cast<std::size_t>(std::find(index.names.begin(), index.names.end(), name) -
                                  index.names.begin());
}

TEST(IndexCheckTest, EachFaultOfTheIndexIsFoundWithItsRecordAndNothingElse) {
  const std::size_t all = OnePerElement().size();
  // Cs-100 stands at position 22, thus in record 24, with Cu-100 right after it. Swapping the two,
  // or inserting a name before Cs-100, puts Cs-100 in record 25. Setting LastRecord to the number
  // of names, 97, leaves Zr-100 in record 98 outside the range, which gives two findings: the
  // stray record and an element without nuclides.
  const std::vector<IndexCase> cases = {
      {"one nuclide of every element, in order", [](Index&) {}, {}, all},
      {"two names swapped",
       [](Index& x) { std::swap(x.names[Position(x, "Cs-100")], x.names[Position(x, "Cu-100")]); },
       {Problem(kFile, "record 25",
                {"\"Cs-100\" comes after \"Cu-100\" (record 24)", "byte order"})},
       all},
      {"a name used twice",
       [](Index& x) { x.names.insert(x.names.begin() + Position(x, "Cs-100"), "Cs-100"); },
       {Problem(kFile, "record 25", {"\"Cs-100\" is already used by record 24"})},
       all + 1},
      // Mass numbers in numeric order are not in byte order: "Cs-100" sorts before "Cs-99".
      {"mass numbers in numeric order",
       [](Index& x) { x.names.insert(x.names.begin() + Position(x, "Cs-100"), "Cs-99"); },
       {Problem(kFile, "record 25", {"\"Cs-100\" comes after \"Cs-99\" (record 24)"})},
       all + 1},
      {"a name that is no element",
       [](Index& x) { x.names.insert(x.names.begin() + Position(x, "Xe-100") + 1, "Xx-1"); },
       {Problem(kFile, "*", {"\"Xx-1\" does not begin with an element key"})},
       all + 1},
      {"a one-letter symbol without its \"-\"",
       [](Index& x) { x.names.insert(x.names.begin() + Position(x, "I-100") + 1, "I131"); },
       {Problem(kFile, "*", {"\"I131\" does not begin with an element key"})},
       all + 1},
      {"an element RADIKON shows without data",
       [](Index& x) { x.names.insert(x.names.begin() + Position(x, "Hf-100"), "He-3"); },
       {Problem(kFile, "*", {"\"He-3\" belongs to Helium", "never be chosen"})},
       all + 1},
      {"a blank name",
       [](Index& x) { x.names.insert(x.names.begin(), ""); },
       {Problem(kFile, "record 2", {"blank"})},
       all + 1},
      {"an element without nuclides",
       [](Index& x) { x.names.erase(x.names.begin() + Position(x, "Ho-100")); },
       {Problem(kFile, "", {"no nuclide of Holmium (Ho)"})},
       all - 1},
      {"FirstRecord 1 in the header",
       [](Index& x) { x.first = 1; },
       {Problem(kFile, "record 1", {"FirstRecord = 1"})},
       all},
      {"LastRecord past the end of the file",
       [](Index& x) { x.last = 500; },
       {Problem(kFile, "record 1", {"LastRecord = 500", "holds 98 records"})},
       all},
      {"LastRecord before FirstRecord: no nuclides, so no element is checked either",
       [](Index& x) { x.last = 1; },
       {Problem(kFile, "record 1", {"LastRecord = 1, before FirstRecord = 2", "no nuclides"})},
       0},
      {"the last nuclide outside the header's range",
       [](Index& x) { x.last = static_cast<int>(x.names.size()); },
       {Problem(kFile, "", {"no nuclide of Zirconium (Zr)"}),
        Warning(kFile, "record 98", {"\"Zr-100\"", "outside FirstRecord..LastRecord"})},
       all - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since the changes work in place.
    Index index{OnePerElement()};
    c.change(index);
    const std::string bytes = IndexBytes(index);
    const RecordFile file(MemorySource(bytes), kIndexFile.record_length);
    // The path must be the one in the expectations, as findings are matched by it.
    FileCheck check{kFile, "", {}, {}};
    std::vector<IndexedNuclide> nuclides;
    CheckIndex(file, file.RecordCount(), check,
               [&](const IndexedNuclide& nuclide) { nuclides.push_back(nuclide); });
    EXPECT_TRUE(testing::FindsExactly(check, c.expected));
    EXPECT_EQ(nuclides.size(), c.nuclides_returned);
    // front() needs an element, and the case with LastRecord before FirstRecord returns none.
    if (!nuclides.empty()) {
      // A FirstRecord of 1 names the header, which must not come back as a nuclide, so the first
      // one is in record 2 there as well.
      EXPECT_EQ(nuclides.front().index_record, std::max(index.first, 2));
    }
  }
}

}  // namespace
}  // namespace radikon::filguard
