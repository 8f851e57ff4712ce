/*
 * Checks the nuclide index, from parsing a single 102-character record up to opening a whole index
 * below a data root. IndexWithHeader and IndexOf build index files in memory: record 1 is the
 * header with the first and last record numbers, and the names follow from record 2, so the name
 * at position i of a list is expected at record i + 2. A lookup answers 0 when it finds nothing.
 * FindNuclideRecord wants the name exactly as stored, FindNuclideIgnoringCase takes it as typed,
 * and ElementRecords collects neighbouring records that share an element key.
 */
#include "data/nuclide_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixture/fixture_root.h"
#include "support/memory_disk.h"

namespace radikon {
namespace {

using testing::RecordFileBuilder;

// Nuclide names as stored, in index order.
const std::vector<std::string> kSortedNames = {
    "C-14   ", "Ce-144 ", "Cs-134 ", "Cs-137 ", "H-3    ",
    "He-3   ", "I-131  ", "Tc-99  ", "Tc-99m ", "Zr-95  ",
};

// An index whose header carries the given texts and whose records 2.. hold the names.
std::unique_ptr<NuclideIndex> IndexWithHeader(const std::vector<std::string>& names,
                                              const std::string& first, const std::string& last) {
  // This length must agree with kIndexFile.record_length, which is used to read the bytes back;
  // otherwise every record after the first would start at the wrong place.
  RecordFileBuilder b(102);
  // The header values are passed as text, so that a test can write what no int would print, such
  // as 9E99, or leave a field blank.
  b.Add().SetRight(0, 4, first).SetRight(4, 4, last);
  for (const auto& name : names) b.Add().Set(0, name).Set(7, "info");
  return std::make_unique<NuclideIndex>(
      std::make_unique<RecordFile>(MemorySource(b.Bytes()), kIndexFile.record_length));
}

// The usual index: records 2..n + 1.
std::unique_ptr<NuclideIndex> IndexOf(const std::vector<std::string>& names) {
  return IndexWithHeader(names, "2", std::to_string(names.size() + 1));
}

std::vector<std::string> NamesOf(const std::vector<NuclideRecord>& records) {
  std::vector<std::string> names;
  for (const auto& r : records) names.push_back(r.NuclideName);
  return names;
}

TEST(ParseNuclideRecordTest, ReadsEveryFieldAtItsOffset) {
  // Every field filled to its full width, so a field read one character off picks up a digit of
  // its neighbour or loses one of its own.
  testing::Record r(102);
  // The fields adjoin without gaps from 0 to 99. ExtDoseRec takes 18 to 22 and ExtRiskRec 23 to
  // 28, so reading ExtRiskRec one character early would give 523456 instead of 234567.
  r.Set(0, "Tc-99m ")
      .Set(7, "abcdefghijk")
      .Set(18, "12345")
      .Set(23, "234567")
      .Set(29, "345678")
      .Set(35, "456789")
      .Set(41, "567890")
      .Set(47, "13")
      .Set(49, "678901")
      .Set(55, "789012")
      .Set(61, "890123")
      .Set(67, "24")
      .Set(69, "901234")
      .Set(75, "112233")
      .Set(81, "445566")
      .Set(87, "35")
      .Set(89, "778899")
      .Set(95, "468")
      .Set(98, "YN");
  const NuclideRecord n = ParseNuclideRecord(r.Bytes());
  EXPECT_EQ(n.NuclideName, "Tc-99m ");
  EXPECT_EQ(n.InfoText, "abcdefghijk");
  EXPECT_EQ(n.ExtDoseRec, 12345);
  EXPECT_EQ(n.ExtRiskRec, 234567);
  EXPECT_EQ(n.IngDoseRec, 345678);
  EXPECT_EQ(n.IngRiskRec, 456789);
  EXPECT_EQ(n.IngAcuteRec, 567890);
  EXPECT_EQ(n.IngF1Count, 13);
  EXPECT_EQ(n.InhDoseRec, 678901);
  EXPECT_EQ(n.InhRiskRec, 789012);
  EXPECT_EQ(n.InhAcuteRec, 890123);
  EXPECT_EQ(n.InhSetCount, 24);
  EXPECT_EQ(n.VapDoseRec, 901234);
  EXPECT_EQ(n.VapRiskRec, 112233);
  EXPECT_EQ(n.VapAcuteRec, 445566);
  EXPECT_EQ(n.VapFormCount, 35);
  EXPECT_EQ(n.DecayRec, 778899);
  EXPECT_EQ(n.DecayLineCount, 468);
  EXPECT_EQ(n.ChainFlag, "YN");
  EXPECT_EQ(n.ElementKey(), "Tc");
}

TEST(ParseNuclideRecordTest, RightAlignedFieldsAndARecordPastTheEnd) {
  testing::Record r(102);
  r.Set(0, "H-3").SetRight(18, 5, "7").SetRight(47, 2, "1").SetRight(95, 3, "2").Set(98, " N");
  const NuclideRecord n = ParseNuclideRecord(r.Bytes());
  EXPECT_EQ(n.NuclideName, "H-3    ");
  EXPECT_EQ(n.ExtDoseRec, 7);
  EXPECT_EQ(n.ExtRiskRec, 0);
  EXPECT_EQ(n.IngF1Count, 1);
  EXPECT_EQ(n.DecayLineCount, 2);
  EXPECT_EQ(n.ElementKey(), "H-");

  // Zero bytes must turn into blanks in the text fields and into 0 in the numbers, so such a
  // record looks the same as a blank one.
  const NuclideRecord empty = ParseNuclideRecord(std::string(102, '\0'));
  EXPECT_EQ(empty.NuclideName, "       ");
  EXPECT_EQ(empty.ExtDoseRec, 0);
  EXPECT_EQ(empty.IngF1Count, 0);
  EXPECT_EQ(empty.DecayLineCount, 0);
  EXPECT_EQ(empty.ChainFlag, "  ");
}

TEST(ParseNuclideRecordTest, FlagsFollowTheirFields) {
  const struct {
    const char* chain;
    bool parent;
  } chains[] = {{" N", false}, {"  ", true}, {"N ", true}, {" Y", true}, {" n", true}};
  // Of these texts just a blank followed by a capital N means no chain parent; blanks, a
  // left-aligned N and a small n all count as a parent.
  for (const auto& c : chains) {
    NuclideRecord n;
    n.ChainFlag = c.chain;
    EXPECT_EQ(n.IsChainParent(), c.parent) << '"' << c.chain << '"';
  }
  NuclideRecord n;
  n.IngF1Count = 0;
  n.InhDoseRec = 0;
  EXPECT_TRUE(n.IsExternalOnly());
  EXPECT_FALSE(n.HasInternalData());
  n.IngF1Count = 1;
  n.InhDoseRec = 1;
  EXPECT_FALSE(n.IsExternalOnly());
  EXPECT_TRUE(n.HasInternalData());
}

TEST(ParseIndexHeaderTest, ReadsTheTwoFourCharacterFields) {
  EXPECT_EQ(ParseIndexHeader("   2  10").LastRecord, 10);
  // The two fields touch with no separator, so twelve digits split into 1234 and 5678, and the
  // trailing 9999 belongs to neither.
  const IndexHeader full = ParseIndexHeader("123456789999");
  EXPECT_EQ(full.FirstRecord, 1234);
  EXPECT_EQ(full.LastRecord, 5678);
  const IndexHeader empty = ParseIndexHeader(std::string(102, '\0'));
  EXPECT_EQ(empty.FirstRecord, 0);
  EXPECT_EQ(empty.LastRecord, 0);
}

TEST(NuclideNameTest, PadsToSevenAndTrims) {
  EXPECT_EQ(PadNuclideName("Cs-137"), "Cs-137 ");
  EXPECT_EQ(PadNuclideName("H-3"), "H-3    ");
  EXPECT_EQ(PadNuclideName("Tc-99m "), "Tc-99m ");
  EXPECT_EQ(PadNuclideName(""), "       ");
  // Padding never shortens: a name of eight characters keeps its length and so cannot equal a
  // stored name of seven.
  EXPECT_EQ(PadNuclideName("Abcdefgh"), "Abcdefgh");
  EXPECT_EQ(TrimmedNuclideName("  H-3  "), "H-3");
  EXPECT_EQ(TrimmedNuclideName("       "), "");
}

TEST(CompareNamesTest, ComparesUnsignedBytesAndPrefixesFirst) {
  const struct {
    // Strings rather than char pointers, because one case is a single zero byte, which a C string
    // would lose.
    std::string a, b;
    int sign;
  } cases[] = {
      {"Cs-137 ", "Cs-137 ", 0},
      {"Cs-134 ", "Cs-137 ", -1},
      {"Tc-99  ", "Tc-99m ", -1},
      {"H-3    ", "He-3   ", -1},
      {"Tc-99", "Tc-99  ", -1},
      {"", "", 0},
      {"", "A", -1},
      {"\x80", "z", 1},
      {"Zr-95  ", "\xC5-1    ", -1},
      {std::string(1, '\0'), " ", -1},
  };
  for (const auto& c : cases) {
    const int ab = CompareNames(c.a, c.b);
    const int ba = CompareNames(c.b, c.a);
    // Just the sign of the result is relied on, so it is reduced to -1, 0 or 1 before comparing.
    // The second check swaps the arguments and expects the opposite sign.
    EXPECT_EQ((ab > 0) - (ab < 0), c.sign) << '"' << c.a << "\" vs \"" << c.b << '"';
    EXPECT_EQ((ba > 0) - (ba < 0), -c.sign) << '"' << c.b << "\" vs \"" << c.a << '"';
  }
}

// Indexes of every size up to ten, odd and even, so that each record is at some point the first,
// the middle and the last one the search reads.
TEST(FindNuclideRecordTest, FindsEveryRecordInIndexesOfEverySize) {
  for (std::size_t size = 1; size <= kSortedNames.size(); ++size) {
    const std::vector<std::string> names(kSortedNames.begin(),
                                         kSortedNames.begin() + static_cast<long>(size));
    const auto index = IndexOf(names);
    for (std::size_t i = 0; i < size; ++i) {
      NuclideRecord found;
      // With three names the header reads 2 and 4, and Cs-134 at i = 2 must be found in record 4.
      EXPECT_EQ(index->FindNuclideRecord(names[i], &found), static_cast<int>(i) + 2)
          << names[i] << " in " << size;
      EXPECT_EQ(found.NuclideName, names[i]);
    }
  }
}

TEST(FindNuclideRecordTest, NamesNotInTheIndexGiveZero) {
  const auto index = IndexOf(kSortedNames);
  for (const char* name : {
           "Ac-227 ",  // before the first
           "Zz-1   ",  // after the last
           "Cs-135 ",  // between two records
           "D-2    ",
           "Tc-99x ",
           "Tc-99",
           "Cs-137",   // the name must come padded to 7
           "cs-137 ",  // and with its case as stored
           "       ",
       }) {
    // The lookup does not pad for its caller: Tc-99 without its two blanks is a different, shorter
    // name than the stored one. Callers holding a short name go through PadNuclideName first.
    EXPECT_EQ(index->FindNuclideRecord(name), 0) << '"' << name << '"';
  }
}

// A name with a byte of 0x80 or more sorts after every ASCII name; a signed comparison would put
// it first and lose it (and the search for the names around it).
TEST(FindNuclideRecordTest, ComparesBytesAsUnsigned) {
  // Each name is still seven characters long. The hex escape ends at '-'; a digit or a letter from
  // a to f right after it would be read as part of the escape.
  const std::vector<std::string> names = {"Cs-137 ", "H-3    ", "Zr-95  ", "\xC5-1    ",
                                          "\xFF-2    "};
  const auto index = IndexOf(names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(index->FindNuclideRecord(names[i]), static_cast<int>(i) + 2) << i;
  }
  // 0x80 lies between the Z of Zr-95 and 0xC5, so this absent name falls inside the list, not at
  // its end.
  EXPECT_EQ(index->FindNuclideRecord("\x80-1    "), 0);
}

TEST(FindNuclideRecordTest, GroundStateSortsBeforeItsIsomer) {
  // The names differ first at the sixth character, where a blank (0x20) sorts before m (0x6D).
  const auto index = IndexOf({"Tc-99  ", "Tc-99m "});
  EXPECT_EQ(index->FindNuclideRecord("Tc-99  "), 2);
  EXPECT_EQ(index->FindNuclideRecord("Tc-99m "), 3);
}

// A damaged or empty header must neither hang a lookup nor make it answer with another nuclide's
// record: the result is 0 or the record that really holds the name.
TEST(FindNuclideRecordTest, DamagedHeaderEndsWithoutAWrongAnswer) {
  // The pairs cover blank and zero fields, a range far past the file, a reversed range, negative
  // numbers, and 9E99, which fits in four characters but as a number exceeds the int range.
  const struct {
    const char* first;
    const char* last;
  } headers[] = {
      {"", ""},    {"0", "0"},       {"2", "9999"}, {"2", "9E99"},
      {"50", "3"}, {"-999", "9999"}, {"2", "-5"},   {"9E99", "9E99"},
  };
  for (const auto& h : headers) {
    const auto index = IndexWithHeader(kSortedNames, h.first, h.last);
    for (std::size_t i = 0; i < kSortedNames.size(); ++i) {
      const int n = index->FindNuclideRecord(kSortedNames[i]);
      // Either outcome is accepted, since a bad range may hide a name. For Cs-137 at i = 3 that
      // means 0 or 5; any other number would be another nuclide's record.
      EXPECT_TRUE(n == 0 || n == static_cast<int>(i) + 2)
          << kSortedNames[i] << " gave record " << n << " with header \"" << h.first << "\" \""
          << h.last << '"';
    }
    EXPECT_EQ(index->FindNuclideRecord("Zz-1   "), 0) << h.first << ' ' << h.last;
  }
}

TEST(FindNuclideRecordTest, EmptyIndexFindsNothing) {
  // The file has no bytes at all, not even a header, and each kind of lookup must still come back
  // empty.
  const NuclideIndex index(
      std::make_unique<RecordFile>(MemorySource(""), kIndexFile.record_length));
  EXPECT_EQ(index.FindNuclideRecord("Cs-137 "), 0);
  EXPECT_EQ(index.FindNuclideIgnoringCase("Cs-137"), 0);
  EXPECT_TRUE(index.ElementRecords("Cs").empty());
  EXPECT_TRUE(index.AllRecords().empty());
}

TEST(FindNuclideIgnoringCaseTest, FindsTheNameAsUsersTypeIt) {
  const auto index = IndexOf(kSortedNames);
  const struct {
    const char* typed;
    int record;
  } cases[] = {
      {"Cs-137", 5}, {"cs-137", 5},  {"CS-137", 5}, {" cs-137  ", 5}, {"Cs-137 ", 5},
      {"tc-99", 9},  {"TC-99M", 10}, {"h-3", 6},    {"ZR-95", 11},    {"c-14", 2},
      {"cs-13", 0},  {"cs-1370", 0}, {"", 0},       {"xx-1", 0},
  };
  for (const auto& c : cases) {
    NuclideRecord found;
    EXPECT_EQ(index->FindNuclideIgnoringCase(c.typed, &found), c.record) << '"' << c.typed << '"';
    // Without this guard a 0 would become -2, and the cast would turn that into a huge subscript.
    if (c.record != 0) {
      EXPECT_EQ(found.NuclideName, kSortedNames[static_cast<std::size_t>(c.record - 2)]) << c.typed;
    }
  }
}

// A key matches with both characters and its case, so C and cs collect nothing. C-14 is followed
// by Ce-144 and H-3 by He-3, so comparing the first letter alone would collect too much.
TEST(ElementRecordsTest, CollectsTheRunOfOneElementKey) {
  const auto index = IndexOf(kSortedNames);
  const struct {
    const char* key;
    std::vector<std::string> names;
  } cases[] = {
      {"C-", {"C-14   "}},  // first record
      {"Cs", {"Cs-134 ", "Cs-137 "}},
      {"H-", {"H-3    "}},  // not He-3, which follows it
      {"He", {"He-3   "}},
      {"Tc", {"Tc-99  ", "Tc-99m "}},
      {"Zr", {"Zr-95  "}},  // last record
      {"Xx", {}},
      {"Li", {}},
      {"cs", {}},
      {"C", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesOf(index->ElementRecords(c.key)), c.names) << c.key;
  }
}

TEST(ElementRecordsTest, StopsAfterTheElementsRun) {
  // Out of order on purpose: a record of the element after another element's is not collected.
  const auto index = IndexOf({"Ce-144 ", "Cs-134 ", "Cs-137 ", "H-3    ", "Cs-999 "});
  // Cs-999 is in record 6, still within the header's range of 2 to 6, so it is the end of the run
  // at H-3 that leaves it out. Collecting a whole element therefore depends on sorted records.
  EXPECT_EQ(NamesOf(index->ElementRecords("Cs")), (std::vector<std::string>{"Cs-134 ", "Cs-137 "}));
}

TEST(ElementRecordsTest, ScansOnlyBetweenFirstAndLastRecord) {
  // Records 2..6 hold names; the header names 3..5.
  const auto index =
      IndexWithHeader({"Cs-134 ", "Cs-137 ", "H-3    ", "Tc-99  ", "Tc-99m "}, "3", "5");
  // Both ends of the range count: records 3 and 5 are collected, while Cs-134 in record 2 and
  // Tc-99m in record 6 are not.
  EXPECT_EQ(NamesOf(index->ElementRecords("Cs")), (std::vector<std::string>{"Cs-137 "}));
  EXPECT_EQ(NamesOf(index->ElementRecords("Tc")), (std::vector<std::string>{"Tc-99  "}));
  EXPECT_EQ(NamesOf(index->AllRecords()),
            (std::vector<std::string>{"Cs-137 ", "H-3    ", "Tc-99  "}));
}

TEST(ElementRecordsTest, LastRecordPastTheEndOfTheFileScansOnlyWhatIsThere) {
  for (const char* last : {"9999", "9E99"}) {
    const auto index = IndexWithHeader(kSortedNames, "2", last);
    EXPECT_EQ(NamesOf(index->ElementRecords("Zr")), (std::vector<std::string>{"Zr-95  "}));
    EXPECT_TRUE(index->ElementRecords("Xx").empty());
    // Equal to the ten names exactly, so no blank entries may appear for the record numbers
    // between 11 and the header's last.
    EXPECT_EQ(NamesOf(index->AllRecords()), kSortedNames);
    EXPECT_EQ(index->FindNuclideIgnoringCase("zr-95"), 11);
  }
}

TEST(NuclideIndexFileTest, OpensTheFixtureIndexAndFindsEveryNuclide) {
  const testing::TempDir dir;
  testing::WriteFixtureRoot(dir.Path());
  std::string err;
  const auto index = NuclideIndex::Open(dir.Path() / "DATA" / "RADIKON.NDX", &err);
  ASSERT_NE(index, nullptr) << err;
  const auto names = testing::FixtureNuclides();
  const IndexHeader header = index->ReadHeader();
  EXPECT_EQ(header.FirstRecord, 2);
  EXPECT_EQ(header.LastRecord, static_cast<int>(names.size()) + 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    NuclideRecord found;
    // The fixture list holds names without padding, in index order; a list in another order would
    // break the i + 2 rule.
    EXPECT_EQ(index->FindNuclideRecord(PadNuclideName(names[i]), &found), static_cast<int>(i) + 2)
        << names[i];
    EXPECT_EQ(TrimmedNuclideName(found.NuclideName), names[i]);
  }
  EXPECT_EQ(NuclideIndex::Open(dir.Path() / "DATA" / "MISSING.NDX", &err), nullptr);
}

// Every program opens the index through OpenNuclideIndex, so that all of them refuse the same
// damaged indexes with the same reason.
TEST(OpenNuclideIndexTest, RefusesADamagedIndexAndSaysWhy) {
  const auto header_of = [](const std::string& first, const std::string& last, int records) {
    RecordFileBuilder b(102);
    b.Add().SetRight(0, 4, first).SetRight(4, 4, last);
    // The count is independent of the header texts, so the two can contradict each other. It may
    // not exceed the ten names in kSortedNames.
    for (int n = 0; n < records; ++n) b.Add().Set(0, kSortedNames[static_cast<std::size_t>(n)]);
    return b.Bytes();
  };
  const struct {
    const char* what;
    // An optional keeps two cases apart: a file that exists but has no bytes, and no file at all.
    std::optional<std::string> bytes;  // nothing: a folder in the file's place
    const char* says;                  // empty: opened
  } cases[] = {
      {"a whole index", header_of("2", "4", 3), ""},
      {"a folder instead of the file", std::nullopt, "cannot be read: "},
      {"FirstRecord 0", header_of("0", "4", 3),
       "FirstRecord = 0; nuclide records begin at record 2"},
      {"LastRecord before FirstRecord", header_of("5", "3", 5),
       "lists no nuclides: its header gives FirstRecord = 5 and LastRecord = 3"},
      {"FirstRecord past the end", header_of("9", "12", 3),
       "FirstRecord = 9, but the file holds 4 records"},
      {"an empty file", std::string(), "FirstRecord = 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::MemoryDisk disk;
    // In the reversed case the file holds six records, so FirstRecord = 5 is inside it and the
    // order alone is the reason to refuse. In the case with FirstRecord = 9, the header and three
    // names make the 4 records quoted.
    const auto path = std::filesystem::path("root") / "DATA" / "RADIKON.NDX";
    if (c.bytes) {
      disk.Write(path, *c.bytes);
    } else {
      disk.MakeFolder(path);
    }
    std::string err;
    const auto index = OpenNuclideIndex(DataRoot("root", disk), &err);
    // The view compares characters; comparing the pointer with a literal would compare addresses.
    if (std::string_view(c.says).empty()) {
      EXPECT_NE(index, nullptr) << err;
      continue;
    }
    EXPECT_EQ(index, nullptr);
    // A result of 0 from rfind with position 0 means that the message starts with this text, the
    // path as seen from the data root.
    EXPECT_EQ(err.rfind("DATA/RADIKON.NDX ", 0), 0u) << err;
    // Searching for a part leaves the rest of the message open, such as what follows "cannot be
    // read: ".
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  testing::MemoryDisk empty;
  empty.MakeFolder("root");
  std::string err;
  EXPECT_EQ(OpenNuclideIndex(DataRoot("root", empty), &err), nullptr);
  // An absent file has its own message, distinct from the one for a folder in its place, and is
  // compared in full.
  EXPECT_EQ(err, "DATA/RADIKON.NDX is missing");
}

}  // namespace
}  // namespace radikon
