// The coefficient tables of a nuclide and the choice among them, on the fixture held in memory:
// which table an f1 value, an absorption type or a form names, what is taken when the user leaves
// the choice open, and what is refused.
#include "doses/coefficient_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/default_absorption.h"
#include "model/loaded_data.h"
#include "support/memory_fixture.h"

namespace radikon {
namespace {

class CoefficientTablesTest : public ::testing::Test {
 protected:
  std::vector<CoefficientTable> Ingestion(const std::string& nuclide) {
    LoadError error;
    const auto c =
        LoadIngestionCoefficients(data_, fixture_.Record(nuclide), DoseKind::kCommitted, &error);
    EXPECT_TRUE(c) << error.file << ": " << error.problem;
    return c ? IngestionTables(*c) : std::vector<CoefficientTable>{};
  }

  // The deposition is of no account for the choice of a table: every region takes a tenth.
  std::vector<CoefficientTable> Inhalation(const std::string& nuclide) {
    DepositionFractions tenth{};
    for (auto& region : tenth) region.fill(0.1);
    LoadError error;
    const auto c = LoadInhalationCoefficients(data_, fixture_.Record(nuclide), DoseKind::kCommitted,
                                              tenth, F1LabelsFrom::kLastRegion, &error);
    EXPECT_TRUE(c) << error.file << ": " << error.problem;
    return c ? InhalationTables(*c) : std::vector<CoefficientTable>{};
  }

  testing::MemoryFixture fixture_;
  LoadedData data_{fixture_.root};
};

std::vector<std::string> Described(const std::vector<CoefficientTable>& tables) {
  std::vector<std::string> described;
  for (const CoefficientTable& table : tables) described.push_back(Describe(table));
  return described;
}

// RK_ING.HDB labels each age group's row with its f1; Ingest.TXT names Pu-239's three forms.
TEST_F(CoefficientTablesTest, IngestionTablesAreLabelledWithTheF1OfTheirRows) {
  const auto cs = Ingestion("Cs-137");
  ASSERT_EQ(cs.size(), 1u);
  // The newborn's row gives 1.0, the other five 0.8; one form, so none is named.
  EXPECT_EQ(Describe(cs[0]), "f1=1.0/0.8");
  EXPECT_EQ(cs[0].f1, (std::vector<double>{1.0, 0.8, 0.8, 0.8, 0.8, 0.8}));
  EXPECT_FALSE(cs[0].type);

  EXPECT_EQ(Described(Ingestion("Pu-239")),
            (std::vector<std::string>{"f1=5.0E-04 (Unspecified compounds)", "f1=1.0E-04 (Nitrates)",
                                      "f1=1.0E-05 (Insoluble oxides)"}));
}

// Three sets per chemical form in the region files (F, M, S), then the vapour forms of
// RK_VAPOR.HDB described by Vapors.TXT.
TEST_F(CoefficientTablesTest, InhalationTablesAreTypesPerFormThenVapours) {
  EXPECT_EQ(Described(Inhalation("Pu-239")),
            (std::vector<std::string>{"type F (Nitrates and other soluble compounds)",
                                      "type M (Nitrates and other soluble compounds)",
                                      "type S (Nitrates and other soluble compounds)",
                                      "type F (Insoluble oxides)", "type M (Insoluble oxides)",
                                      "type S (Insoluble oxides)"}));
  EXPECT_EQ(Described(Inhalation("C-14")),
            (std::vector<std::string>{"type F", "type M", "type S", "vapour: Carbon monoxide (CO)",
                                      "vapour: Carbon dioxide (CO2)"}));
  const auto cs = Inhalation("Cs-137");
  ASSERT_EQ(cs.size(), 3u);
  for (std::size_t t = 0; t < cs.size(); ++t) {
    EXPECT_EQ(cs[t].type, kAbsorptionTypes[t]) << t;
    // The organ columns, the remainder and the effective dose, each for the six age groups.
    EXPECT_FALSE(cs[t].coefficients.empty());
    EXPECT_EQ(cs[t].coefficients.size() % kAgeGroupCount, 0u);
  }
}

TableWish Wish(std::optional<AbsorptionType> type, std::optional<double> f1,
               std::optional<std::string> form) {
  return {type, f1, std::move(form)};
}

struct ChoiceCase {
  const char* what;
  const char* nuclide;
  bool inhalation;
  TableWish wish;
  std::optional<std::size_t> index;  // nothing: refused
  const char* text;                  // the start of the note, or of the reason for refusing
};

TEST_F(CoefficientTablesTest, ChooseTableTakesWhatTheWishNamesOrSaysWhy) {
  using enum AbsorptionType;
  using std::nullopt;
  const ChoiceCase cases[] = {
      {"ingestion left open takes the first f1 table and says so",
       "Pu-239",
       false,
       {},
       0,
       "used f1=5.0E-04 (Unspecified compounds), the first f1 table; the others: f1=1.0E-04 "
       "(Nitrates); f1=1.0E-05 (Insoluble oxides)"},
      {"an f1 that one table has", "Pu-239", false, Wish(nullopt, 1e-5, nullopt), 2, ""},
      {"an f1 typed with more digits than the tables print", "Pu-239", false,
       Wish(nullopt, 1.0000001e-4, nullopt), 1, ""},
      {"an f1 of any age group's row", "Cs-137", false, Wish(nullopt, 0.8, nullopt), 0, ""},
      {"an f1 no table has", "Pu-239", false, Wish(nullopt, 2e-4, nullopt), nullopt,
       "no table with f1 2.00E-04 in the data; the tables are: f1=5.0E-04 (Unspecified "
       "compounds); f1=1.0E-04 (Nitrates); f1=1.0E-05 (Insoluble oxides)"},
      {"a form by part of its description, any case", "Pu-239", false,
       Wish(nullopt, nullopt, "NITR"), 1, ""},
      {"a form the nuclide does not have", "Pu-239", false, Wish(nullopt, nullopt, "chloride"),
       nullopt, "no table of a form 'chloride' in the data"},
      {"an f1 and a form of different tables", "Pu-239", false, Wish(nullopt, 5e-4, "oxides"),
       nullopt, "no table with f1 5.00E-04 of a form 'oxides' in the data"},
      {"inhalation left open takes the element's default type",
       "Pu-239",
       true,
       {},
       1,
       "used type M (Nitrates and other soluble compounds), the default absorption type of the "
       "element; the others: type F (Nitrates"},
      {"a type and a form", "Pu-239", true, Wish(kS, nullopt, "oxides"), 5, ""},
      {"a type of two forms takes the first", "Pu-239", true, Wish(kS, nullopt, nullopt), 2,
       "used type S (Nitrates and other soluble compounds), the first table that fits"},
      {"a type of one form", "Cs-137", true, Wish(kS, nullopt, nullopt), 2, ""},
      {"no default type for the element",
       "Tc-99m",
       true,
       {},
       nullopt,
       "the data name no default absorption type; choose one with --type (the tables are: type "
       "F; type M; type S)"},
      {"a type given where the element has no default", "Tc-99m", true, Wish(kM, nullopt, nullopt),
       1, ""},
      {"a vapour form by its name", "C-14", true, Wish(nullopt, nullopt, "dioxide"), 4, ""},
      {"a type for a vapour form", "C-14", true, Wish(kF, nullopt, "monoxide"), nullopt,
       "no table of type F of a form 'monoxide' in the data"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto tables = c.inhalation ? Inhalation(c.nuclide) : Ingestion(c.nuclide);
    const char default_type = DefaultAbsorptionType(fixture_.Record(c.nuclide).NuclideName);
    std::string problem;
    const auto choice = ChooseTable(tables, c.wish, c.inhalation, default_type, &problem);
    if (c.index) {
      ASSERT_TRUE(choice) << problem;
      EXPECT_EQ(choice->index, *c.index);
      EXPECT_TRUE(choice->note.starts_with(c.text)) << choice->note;
      if (*c.text == '\0') {
        EXPECT_EQ(choice->note, "");
      }
    } else {
      EXPECT_FALSE(choice) << Describe(tables[choice->index]);
      EXPECT_TRUE(problem.starts_with(c.text)) << problem;
    }
  }
}

TEST_F(CoefficientTablesTest, ADefaultTypeTheTablesLackIsRefusedNamingIt) {
  // Cs-137 without its type F table, as a nuclide tabulated for types M and S only.
  auto tables = Inhalation("Cs-137");
  ASSERT_EQ(tables.size(), 3u);
  tables.erase(tables.begin());
  std::string problem;
  EXPECT_FALSE(ChooseTable(tables, {}, true, 'F', &problem));
  EXPECT_EQ(problem,
            "no table of the default absorption type F in the data; choose one with --type (the "
            "tables are: type M; type S)");
  const auto m = ChooseTable(tables, Wish(AbsorptionType::kM, std::nullopt, std::nullopt), true,
                             'F', &problem);
  ASSERT_TRUE(m) << problem;
  EXPECT_EQ(m->index, 0u);
}

TEST_F(CoefficientTablesTest, NoTablesIsRefused) {
  std::string problem;
  EXPECT_FALSE(ChooseTable({}, {}, false, ' ', &problem));
  EXPECT_EQ(problem, "the report holds no dose coefficients");
}

// One table leaves no choice open, so there is nothing to say of it.
TEST_F(CoefficientTablesTest, ASingleTableNeedsNoNote) {
  std::string problem;
  const auto choice = ChooseTable(Ingestion("Cs-137"), {}, false, 'F', &problem);
  ASSERT_TRUE(choice) << problem;
  EXPECT_EQ(choice->index, 0u);
  EXPECT_EQ(choice->note, "");
}

}  // namespace
}  // namespace radikon
