// The model's words: each enum's table of names has one entry per value, in the value's own
// place, and the labels of the files are read into them once.
#include "model/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace radikon {
namespace {

TEST(VocabularyTest, TheTissueTableHasEachTissueOnceInItsPlace) {
  std::set<std::string_view> labels;
  for (std::size_t i = 0; i < kTissueLabels.size(); ++i) {
    const TissueLabel& entry = kTissueLabels[i];
    EXPECT_EQ(static_cast<std::size_t>(entry.tissue), i) << entry.label;
    EXPECT_EQ(LabelOf(entry.tissue), entry.label);
    EXPECT_TRUE(labels.insert(entry.label).second) << entry.label << " twice";
    // Found back from the label as the files may write it.
    EXPECT_EQ(TissueOfLabel(entry.label), entry.tissue);
    std::string upper(entry.label);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(TissueOfLabel("  " + upper + " "), entry.tissue) << upper;
  }
}

TEST(VocabularyTest, LabelsThatNameNoWeighedTissueAreNone) {
  for (const char* label : {"", "   ", "lungs", "st wall", "EFFECTIVE", "AI", "r-marrow"}) {
    EXPECT_FALSE(TissueOfLabel(label)) << '"' << label << '"';
  }
}

TEST(VocabularyTest, EffectiveDoseLabelsAreTheEffectiveDoseAndEveryOtherLabelAnOrgan) {
  const struct {
    const char* label;
    QuantityKind kind;
    const char* name;  // NameOf the quantity
  } cases[] = {
      {"E", QuantityKind::kEffective, "EFFECTIVE"},
      {" e  ", QuantityKind::kEffective, "EFFECTIVE"},
      {"Effective", QuantityKind::kEffective, "EFFECTIVE"},
      {"EFFECTIVE ", QuantityKind::kEffective, "EFFECTIVE"},
      {" Lung ", QuantityKind::kOrgan, "Lung"},
      {"ST_WALL", QuantityKind::kOrgan, "ST_WALL"},
      {"Effective dose", QuantityKind::kOrgan, "Effective dose"},
      {"EE", QuantityKind::kOrgan, "EE"},
      {"", QuantityKind::kOrgan, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Quantity quantity = QuantityOfLabel(c.label);
    EXPECT_EQ(quantity.kind, c.kind);
    EXPECT_EQ(quantity.IsEffective(), c.kind == QuantityKind::kEffective);
    EXPECT_EQ(NameOf(quantity), c.name);
    EXPECT_EQ(QuantityName(c.label), c.name);
  }
  // The remainder is derived from the organs; it has its own name in every output.
  EXPECT_EQ(NameOf(Quantity{QuantityKind::kRemainder, {}}), "REMAINDER");
}

}  // namespace
}  // namespace radikon
