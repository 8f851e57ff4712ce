/*
 * Checks the sample data tree in four ways: against the generator's output, through the index
 * reader, through the dose model, and through the batch command. The first tests compare bytes, so
 * the later ones, which mostly read the committed files, also speak for what the generator writes
 * now. The tests that walk nuclides open the index anew, and each takes its record numbers and
 * counts from the index records. No state passes between tests except files on disk, and the only
 * test that writes uses a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch_command.h"
#include "data/data_root.h"
#include "data/elements.h"
#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "model/data_origin.h"
#include "model/form_descriptions.h"
#include "sample-data/coefficient_files.h"
#include "sample-data/dose_model.h"
#include "sample-data/sample_nuclides.h"
#include "sample-data/sample_root.h"
#include "sample-data/text_files.h"

namespace radikon::sample {
namespace {

namespace fs = std::filesystem;

// RADIKON_SOURCE_DIR must come from the build as a string, so the tests find the source tree
// whatever folder they are run from.
const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";
const fs::path kGuide = fs::path(RADIKON_SOURCE_DIR) / "docs" / "user-guide";

// Returns null when the index cannot be opened, after recording the reader's message. ADD_FAILURE
// does not end the calling test, so each caller must ASSERT on the result before using it.
std::unique_ptr<NuclideIndex> OpenSampleIndex() {
  std::string err;
  auto index = NuclideIndex::Open(kSample / "DATA" / "RADIKON.NDX", &err);
  if (!index) ADD_FAILURE() << err;
  return index;
}

// Compares in both directions: each generated file must be committed with the same bytes, and each
// committed file must be one the generator writes, so a stale leftover fails as well.
TEST(SampleData, CommittedSampleIsWhatTheGeneratorWrites) {
  const auto expected = SampleRootFiles(kGuide);
  std::set<std::string> committed;
  for (const auto& entry : fs::recursive_directory_iterator(kSample)) {
    // Folders are skipped, so an empty folder goes unnoticed. Paths are stored relative to the
    // sample root because the generator's map is keyed that way.
    if (entry.is_regular_file())
      committed.insert(entry.path().lexically_relative(kSample).string());
  }
  for (const auto& [path, bytes] : expected) {
    EXPECT_TRUE(committed.count(path)) << path << " is missing from sample/";
    // A missing file is reported once, here, and not again as a byte difference.
    if (!committed.count(path)) continue;
    const std::string actual = testing::ReadFile(kSample / path);
    if (actual != bytes) {
      // With both ends given, mismatch stops at the end of the shorter text. A file cut off after
      // 100 good bytes is therefore reported as differing at byte 100, without reading past either
      // end.
      const auto diff = std::mismatch(actual.begin(), actual.end(), bytes.begin(), bytes.end());
      ADD_FAILURE() << "sample/" << path << " differs from the generator's output at byte "
                    << (diff.first - actual.begin()) << " (regenerate with radikon-sample-data)";
    }
  }
  for (const auto& path : committed) {
    EXPECT_TRUE(expected.count(path)) << "sample/" << path << " is not written by the generator";
  }
}

TEST(SampleData, GeneratorWritesTheSameBytesIntoAFreshFolder) {
  testing::TempDir dir;
  WriteSampleRoot(dir.Path(), kGuide);
  for (const auto& [path, bytes] : SampleRootFiles(kGuide)) {
    EXPECT_EQ(testing::ReadFile(dir.Path() / path), bytes) << path;
  }
  // Writing the sample root must not create the output folder as a side effect.
  EXPECT_FALSE(fs::exists(dir.Path() / "OutPut"));
}

TEST(SampleData, EveryDataElementListsNuclides) {
  const auto index = OpenSampleIndex();
  ASSERT_TRUE(index);
  const std::string_view keys = DataElementKeys();
  // The keys are packed without separators, two characters for each of 97 elements, so 194 in all.
  // The loop depends on this: with an odd length its last key would be one character.
  ASSERT_EQ(keys.size(), 2u * 97);
  for (std::size_t i = 0; i < keys.size(); i += 2) {
    EXPECT_FALSE(index->ElementRecords(keys.substr(i, 2)).empty())
        << ElementName(AtomicNumber(keys.substr(i, 2)));
  }
}

// The index shows every kind of data the reports handle.
TEST(SampleData, IndexHoldsEveryKindOfNuclide) {
  const auto index = OpenSampleIndex();
  ASSERT_TRUE(index);
  const auto records = index->AllRecords();
  // The predicate is a template parameter because each lambda has its own type. An empty index
  // makes each of these checks fail, since any_of over nothing is false.
  const auto any = [&](auto predicate) {
    return std::any_of(records.begin(), records.end(), predicate);
  };
  const auto name = [](const NuclideRecord& r) { return TrimmedNuclideName(r.NuclideName); };
  // The trailing m marks a metastable state, as in Ba-137m.
  EXPECT_TRUE(any([&](const NuclideRecord& r) { return name(r).ends_with("m"); }));
  EXPECT_TRUE(any([&](const NuclideRecord& r) {
    return name(r) == "Kr-85" && r.IngF1Count == 0 && r.InhDoseRec == 0;
  }));
  EXPECT_TRUE(
      any([&](const NuclideRecord& r) { return name(r) == "Xe-133" && r.IsExternalOnly(); }));
  EXPECT_TRUE(
      any([&](const NuclideRecord& r) { return name(r) == "Ar-41" && r.IsExternalOnly(); }));
  EXPECT_TRUE(any([](const NuclideRecord& r) { return r.IsChainParent(); }));
  EXPECT_TRUE(any([](const NuclideRecord& r) { return !r.IsChainParent(); }));
  // Each count must occur somewhere in the index, so that reports with one, two and three f1
  // values all have a nuclide to show them.
  for (int count : {1, 2, 3}) {
    EXPECT_TRUE(any([&](const NuclideRecord& r) { return r.IngF1Count == count; })) << count;
  }
  // Sets come in threes for each inhaled form, so 3 means one form and 6 means two.
  for (int sets : {3, 6}) {
    EXPECT_TRUE(any([&](const NuclideRecord& r) { return r.InhSetCount == sets; })) << sets;
  }
  for (std::string_view vapour : {"H-3", "C-14", "S-35", "I-131", "Hg-203"}) {
    EXPECT_TRUE(any([&](const NuclideRecord& r) {
      return name(r) == vapour && r.VapFormCount > 0;
    })) << vapour;
  }
  for (int forms : {1, 2}) {
    EXPECT_TRUE(any([&](const NuclideRecord& r) { return r.VapFormCount == forms; })) << forms;
  }
  // Names sorted in unsigned byte order and unique.
  for (std::size_t i = 1; i < records.size(); ++i) {
    // A strict comparison of neighbours proves both properties at once: a swapped pair fails, and
    // so does a repeated name, because equal names are not less than each other.
    EXPECT_LT(records[i - 1].NuclideName, records[i].NuclideName);
  }
}

// High-LET rows in the 30-day data belong to the alpha emitters, and only to them.
TEST(SampleData, HighLetRowsOnlyForAlphaEmitters) {
  const auto index = OpenSampleIndex();
  ASSERT_TRUE(index);
  // The whole file is read once and cut into records by arithmetic below, instead of opening it
  // for each nuclide.
  const std::string ing_int = testing::ReadFile(kSample / "DATA" / "RK_ING.INT");
  int alpha_emitters = 0;
  for (const auto& r : index->AllRecords()) {
    // Must come before IngAcuteRec is used: a record number of 0 would give a negative offset,
    // which substr would take as a huge position and throw.
    if (r.IsExternalOnly()) continue;
    const std::string shown = TrimmedNuclideName(r.NuclideName);
    const DecayNuclide* decay = FindDecayNuclide(shown);
    // Fatal, because the pointer is dereferenced in the next statement.
    ASSERT_NE(decay, nullptr) << shown;
    // Alpha particles, or the fragments of spontaneous fission.
    const bool alpha = decay->alpha_mev.value > 0 ||
                       std::any_of(decay->daughters.begin(), decay->daughters.end(),
                                   [](const DecayDaughter& d) { return d.IsFission(); });
    alpha_emitters += alpha;
    // Records are 356 bytes long and numbered from 1, so record 1 starts at byte 0 and record 3 at
    // byte 712.
    const std::string first_row = ing_int.substr((r.IngAcuteRec - 1) * 356, 356);
    // Characters 20 to 22 hold a right-aligned number: 2 for a nuclide with high-LET rows, 1 for
    // one without. Both outcomes are checked, so a surplus row fails as surely as a lost one.
    EXPECT_EQ(first_row.substr(20, 3), alpha ? "  2" : "  1") << shown;
  }
  // Guards against an empty pass: if no nuclide counted as an alpha emitter, the loop would have
  // tested one side of the rule only.
  EXPECT_GT(alpha_emitters, 20);
}

// Each set of stored values says what it is: record 1 of every coefficient file is illustrative
// but for the external tables, which say they are computed (and record 2 names the file).
TEST(SampleData, EveryCoefficientFileSaysWhatItsValuesAre) {
  for (const auto& [name, bytes] : CoefficientFiles()) {
    const std::string first = bytes.substr(0, bytes.find("\r\n"));
    if (name == "RADIKON.NDX") {  // behind the header's two record numbers
      EXPECT_NE(first.find(name), std::string::npos) << first;
      continue;
    }
    if (name.starts_with("FGR12III")) {
      EXPECT_EQ(OriginOfTitle(first).label, DataLabel::kComputed) << name << ": " << first;
      EXPECT_EQ(first.find("ILLUSTRATIVE"), std::string::npos) << name;
      // The second line starts after the first and its CR LF. With 70 characters in the first line
      // it starts at byte 72, and if the next CR LF is at byte 142 the length is 142 - 70 - 2 =
      // 70.
      const std::string second =
          bytes.substr(first.size() + 2, bytes.find("\r\n", first.size() + 2) - first.size() - 2);
      EXPECT_EQ(second.rfind(name, 0), 0u) << name << ": " << second;
      continue;
    }
    // rfind with position 0 can match only at the very start, so this is a prefix test that does
    // not search the rest of the line.
    EXPECT_EQ(first.rfind(name, 0), 0u) << name << ": " << first;
    // The decay summaries must name their file but are not held to the illustrative label, since
    // they state ICRP 107 data.
    if (name == "I107SUM.DEC") continue;
    EXPECT_EQ(OriginOfTitle(first).label, DataLabel::kIllustrative) << name;
  }
  // These are running text without a title record, so the word may stand anywhere in the first
  // 2000 bytes.
  for (std::string_view document : {"Nuclides.TXT", "SkinDose.TXT"}) {
    const std::string text = testing::ReadFile(kSample / "DATA" / document);
    EXPECT_NE(text.substr(0, 2000).find("ILLUSTRATIVE"), std::string::npos) << document;
  }
}

// The program's own reader finds every element's forms in the descriptive texts.
TEST(SampleData, DescriptiveTextsGiveEveryElementItsOwnForms) {
  const DataRoot root(kSample);
  for (const SampleNuclide& n : SampleNuclides()) {
    // The dereference of chemistry below relies on this skip.
    if (n.ExternalOnly()) continue;
    const auto& chem = *n.chemistry;
    // Three sets belong to one inhaled form, so 6 sets ask the reader for 2 descriptions. The size
    // check is fatal because the loop indexes both lists together.
    const auto inhaled = ReadFormDescriptions(root, "Inhale.TXT", n.name, n.InhalationSets() / 3);
    ASSERT_EQ(inhaled.size(), chem.inhaled.size()) << n.name;
    for (std::size_t i = 0; i < inhaled.size(); ++i)
      EXPECT_EQ(inhaled[i], chem.inhaled[i].description) << n.name;
    // With a single f1 value there is no choice of form to describe, so the text is consulted only
    // from two values on.
    if (n.F1Count() > 1) {
      const auto ingested = ReadFormDescriptions(root, "Ingest.TXT", n.name, n.F1Count());
      ASSERT_EQ(ingested.size(), chem.ingested.size()) << n.name;
      // Only the beginning is compared, as the text for an ingested form may go on after the
      // description.
      for (std::size_t i = 0; i < ingested.size(); ++i)
        EXPECT_TRUE(ingested[i].starts_with(chem.ingested[i].description)) << n.name;
    }
    if (n.VaporForms() > 0) {
      const auto vapours = ReadFormDescriptions(root, "Vapors.TXT", n.name, n.VaporForms());
      ASSERT_EQ(vapours.size(), chem.vapors.size()) << n.name;
      for (std::size_t i = 0; i < vapours.size(); ++i)
        EXPECT_EQ(vapours[i], chem.vapors[i].description) << n.name;
    }
  }
}

// Passes the blocks in an order that would mislead a search for the bare key: Pu comes before In,
// and Cs before Ce. Reading In and Ce back correctly shows that DescriptiveText moved them ahead,
// and Pu shows that a moved block did not disturb the others.
TEST(SampleData, DescriptiveTextPutsABlockFirstWhenItsKeyTurnsUpEarlier) {
  // "Insoluble" holds the key of indium, "Cesium" that of cerium.
  const std::string text = DescriptiveText(
      "title",
      {{"Pu", {"Insoluble oxides"}}, {"In", {"All compounds"}}, {"Cs", {"All"}}, {"Ce", {"All"}}});
  std::istringstream in(text);
  for (const auto& [key, first] : std::vector<std::pair<std::string, std::string>>{
           {"In", "All compounds"}, {"Ce", "All"}, {"Pu", "Insoluble oxides"}}) {
    // The stream is shared by the three lookups. A read that ran to the end can leave the fail bit
    // set, and seekg does nothing while it is set, so clear must come first.
    in.clear();
    in.seekg(0);
    const auto forms = ReadFormDescriptions(in, key + "-1", 1);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0], first) << key;
  }
}

// The illustrative model keeps the shapes real coefficients have.
TEST(SampleData, DoseModelBehavesLikeRealCoefficients) {
  const auto& labels = OrganLabels();
  // The label must exist: on a miss find yields the end, and the result would be an index one past
  // the last organ.
  const auto organ = [&](std::string_view label) {
    return static_cast<std::size_t>(std::find(labels.begin(), labels.end(), label) -
                                    labels.begin());
  };
  const auto nuclide = [](std::string_view name) -> const SampleNuclide& {
    for (const auto& n : SampleNuclides())
      if (n.name == name) return n;
    // GoogleTest reports the exception as a failure of this test, so a mistyped name cannot go
    // unnoticed.
    throw std::logic_error("no sample nuclide " + std::string(name));
  };
  // The search stops before HEART, so that column and those after it cannot win. On a tie
  // max_element keeps the first.
  const auto highest = [&](const std::array<double, kOrganCount>& d) {
    return std::string(labels[static_cast<std::size_t>(
        std::max_element(d.begin(), d.begin() + organ("HEART")) - d.begin())]);
  };
  // Organ profiles follow the chemistry.
  EXPECT_EQ(highest(IngestionDoses(nuclide("I-131"), 1.0, 5).committed), "THYROID");
  EXPECT_EQ(highest(IngestionDoses(nuclide("Sr-90"), 0.3, 5).committed), "BONE_SUR");
  EXPECT_EQ(highest(IngestionDoses(nuclide("Pu-239"), 5e-4, 5).committed), "BONE_SUR");
  // Infants get more per Bq than adults.
  for (std::string_view name : {"Cs-137", "I-131", "Sr-90", "Co-60"}) {
    const auto& n = nuclide(name);
    const double f1 = n.chemistry->ingested[0].f1;
    // The last argument is the age group, 0 for infants and 5 for adults. The infant's f1 is first
    // adapted by AgeF1, while the adult uses the stored value as it is.
    EXPECT_GT(IngestionDoses(n, AgeF1(f1, 0), 0).committed[organ("LIVER")],
              IngestionDoses(n, f1, 5).committed[organ("LIVER")])
        << name;
  }
  // Slowly absorbed (type S) deposits in the deep lung give the lung more dose than type F.
  for (std::string_view name : {"Pu-239", "Co-60", "Cs-137", "U-238"}) {
    const auto& n = nuclide(name);
    // The two calls differ only in the third argument, 2 for type S and 0 for type F, so the
    // absorption type alone explains the difference.
    EXPECT_GT(RegionDoses(n, 0, 2, 0.01, 5).committed[organ("LUNG")],
              RegionDoses(n, 0, 0, 0.01, 5).committed[organ("LUNG")])
        << name;
  }
  // Thirty-day high-LET doses come from alpha emitters only.
  const auto sum = [](const std::array<double, kOrganCount>& d) {
    double s = 0;
    for (double x : d) s += x;
    return s;
  };
  EXPECT_GT(sum(IngestionDoses(nuclide("Po-210"), 0.1, 5).acute_high), 0.0);
  // Exactly zero, not merely small: a nuclide without alpha emission must contribute nothing to
  // any organ.
  EXPECT_EQ(sum(IngestionDoses(nuclide("Cs-137"), 1.0, 5).acute_high), 0.0);
}

// Every data set of every nuclide: written without a message; the ones a nuclide does not
// have are refused with status 1.
TEST(SampleData, EveryDataSetOfEveryNuclideWritesItsReport) {
  const auto index = OpenSampleIndex();
  ASSERT_TRUE(index);
  // The first string of each entry is the data set's name, on which the rules below decide; the
  // rest are the options it needs.
  const std::vector<std::vector<std::string>> data_sets = {
      {"decay"},
      {"external"},
      {"ingestion"},
      {"ingestion-30day"},
      {"risk-external"},
      {"risk-ingestion"},
      {"risk-inhalation"},
      {"inhalation-mono", "--ad", "1"},
      {"inhalation-icrp", "--amad", "1"},
      {"inhalation-lognormal", "--amad", "5", "--sg", "2.5"},
      {"inhalation-arbitrary", "--aerosol-file", "physical.inp"},
      {"inhalation-30day-mono", "--ad", "0.3"},
      {"inhalation-30day-icrp", "--amad", "5"},
      {"inhalation-30day-lognormal", "--amad", "1", "--sg", "2"},
      {"inhalation-30day-arbitrary", "--aerosol-file", "bimodal.inp"},
  };
  int written = 0;
  for (const auto& record : index->AllRecords()) {
    const std::string name = TrimmedNuclideName(record.NuclideName);
    for (const auto& set : data_sets) {
      std::vector<std::string> args = {"radikon-report", "--root", kSample.string(), name};
      // The data set and its options follow the nuclide, giving for example: radikon-report --root
      // sample Cs-137 inhalation-mono --ad 1.
      args.insert(args.end(), set.begin(), set.end());
      std::ostringstream out, err;
      const int status = RunBatchCommand(args, out, err);
      // The nuclides outside the 250 with tables have their decay data and external tables
      // alone (the other pointers 0).
      const bool decay_only = record.IngDoseRec == 0 && record.ExtRiskRec == 0;
      // Three cases: decay-only nuclides offer 2 of the 15 data sets, external-only ones with risk
      // tables offer 3, and the others offer all 15. The decay-only case is tested first because
      // it is the narrower one.
      const bool offered = decay_only ? set[0] == "decay" || set[0] == "external"
                                      : !record.IsExternalOnly() || set[0] == "decay" ||
                                            set[0] == "external" || set[0] == "risk-external";
      if (offered) {
        EXPECT_EQ(status, 0) << name << " " << set[0] << ": " << err.str();
        EXPECT_EQ(err.str(), "") << name << " " << set[0];
        EXPECT_NE(out.str().find("\r\n"), std::string::npos) << name << " " << set[0];
        // Catches a calculation that went wrong yet still printed a report with status 0.
        EXPECT_EQ(out.str().find("nan"), std::string::npos) << name << " " << set[0];
        written += status == 0;
      } else {
        EXPECT_EQ(status, 1) << name << " " << set[0];
      }
    }
  }
  // A floor against an empty pass. Decay and external reports alone give 2504 for 1252 nuclides,
  // so passing 3000 needs the dose and risk reports too.
  EXPECT_GT(written, 3000);
}

// The decay report of every nuclide of the sample fits a terminal of 80 columns: every line,
// with the blank the report puts in front of the stored text. The report is the whole stored
// summary (one line per record, then an empty one), so the count of lines shows none is left
// out of the look.
TEST(SampleData, EveryDecaySummaryFitsEightyColumns) {
  const auto index = OpenSampleIndex();
  ASSERT_TRUE(index);
  std::size_t expected_lines = 0;
  for (const auto& record : index->AllRecords()) {
    // A nuclide with 9 stored lines adds 10, the last being the empty line that closes its report.
    expected_lines += static_cast<std::size_t>(record.DecayLineCount) + 1;
  }
  std::ostringstream out, err;
  ASSERT_EQ(
      RunBatchCommand({"radikon-report", "--root", kSample.string(), "all", "decay"}, out, err), 0)
      << err.str();
  const std::string text = out.str();
  std::size_t lines = 0, widest = 0;
  std::vector<std::string> too_wide;
  // Advances past each CR LF, so the loop ends exactly at the end of a well-formed text. A last
  // line without its CR LF fails at the ASSERT instead of being measured wrongly.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "a line without CR LF at byte " << start;
    const std::string line = text.substr(start, end - start);
    widest = std::max(widest, line.size());
    // At most ten lines are kept, so a fault common to many nuclides does not flood the log;
    // widest still covers every line.
    if (line.size() > 80 && too_wide.size() < 10) too_wide.push_back(line);
    ++lines;
    start = end + 2;
  }
  EXPECT_EQ(lines, expected_lines);
  EXPECT_LE(widest, 80u);
  for (const std::string& line : too_wide) ADD_FAILURE() << line.size() << ": " << line;
}

}  // namespace
}  // namespace radikon::sample
