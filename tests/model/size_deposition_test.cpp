#include "model/size_deposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace radikon {
namespace {

// A deposition table of 50 diameters spaced evenly in their logarithm from `first` to `last`
// um, every fraction 0.1: whatever the lookups carry on beyond it stays 0.1, so that the sizes
// outside it can be told apart by the notes alone.
DepositionFile FlatTable(double first, double last) {
  DepositionFile file;
  for (std::size_t k = 0; k < kGridSize; ++k) {
    const double t = static_cast<double>(k) / static_cast<double>(kGridSize - 1);
    file.diameter[k] = first * std::pow(last / first, t);
  }
  for (auto& age : file.fraction) {
    for (auto& region : age) region.fill(0.1);
  }
  return file;
}

// Sizes inside the limits, inside and outside a table: the line the report prints under the
// size, the same words as the warning, and no other size for the values (they are computed
// for the size asked for, with the table's end pieces or end values where it ends).
TEST(SizeDepositionTest, SizesOutsideTheTableAreUsedAndSaidInOneLine) {
  const struct {
    const char* what;
    double first, last;  // the table's diameters
    SizeCase size_case;
    double size, sg;
    std::string note;
  } cases[] = {
      {"AD inside", 0.5, 5, SizeCase::kMono, 1, 0, ""},
      {"AD below", 0.5, 5, SizeCase::kMono, 0.1, 0,
       "AD 0.1 um is below RADIKON.DEP (0.5 to 5 um): extrapolated from its first points"},
      {"AD above", 0.5, 5, SizeCase::kMono, 10, 0,
       "AD 10 um is above RADIKON.DEP (0.5 to 5 um): extrapolated from its last points"},
      // AMAD 1 um, S_g 1.5: integrated from 1 / (11 x 1.5) to 5 x 1.5 um.
      {"log-normal inside", 0.01, 50, SizeCase::kLogNormal, 1, 1.5, ""},
      {"log-normal above", 0.01, 5, SizeCase::kLogNormal, 1, 1.5,
       "Sizes to 7.5 um, above RADIKON.DEP (0.01 to 5 um): values of its end column"},
      // AMAD 0.8 um, S_g 1.5: from 0.8 / (11 x 1.5) = 0.0485 um.
      {"log-normal below", 0.1, 50, SizeCase::kLogNormal, 0.8, 1.5,
       "Sizes from 0.0485 um, below RADIKON.DEP (0.1 to 50 um): values extrapolated"},
      // AMAD 1.5 um, S_g 2: from 1.5 / (15 x 2) to 6 x 1.5 x 2 um.
      {"log-normal both", 0.5, 5, SizeCase::kLogNormal, 1.5, 2,
       "Sizes 0.05 to 18 um pass RADIKON.DEP (0.5 to 5 um): extrapolated below, end column "
       "above"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DepositionFile table = FlatTable(c.first, c.last);
    AerosolSize size;
    size.size_case = c.size_case;
    (c.size_case == SizeCase::kMono ? size.ad : size.amad) = c.size;
    size.sg = c.sg;
    const SizedDeposition sized = DepositionOfSize(size, DepositionData{&table, nullptr});
    EXPECT_EQ(sized.refusal, "");
    EXPECT_EQ(sized.parameters.size_note, c.note);
    EXPECT_EQ(sized.parameters.values_size, std::nullopt);
    if (c.note.empty()) {
      EXPECT_TRUE(sized.warnings.empty());
    } else {
      ASSERT_EQ(sized.warnings.size(), 1u);
      EXPECT_EQ(sized.warnings[0], "Warning: " + c.note);
    }
    // Used as the lookups give it: the flat 0.1 of the table, up to the integration's own error
    // (well within 1 % at S_g 1.5 and 2).
    for (const auto& region : sized.fractions) {
      for (const double f : region) EXPECT_NEAR(f, 0.1, 0.001);
    }
  }
}

// A size outside the limits that reaches the deposition all the same is refused there, before
// any table is looked at: it is never extrapolated.
TEST(SizeLimitsTest, DepositionOfSizeRefusesSizesOutsideTheLimits) {
  const struct {
    SizeCase size_case;
    double ad, amad, sg;
    const char* refusal;
  } cases[] = {
      {SizeCase::kMono, 1E4, 0, 0, "The AD must be a number from 2E-5 to 300 um."},
      {SizeCase::kIcrp, 0, 1E6, 0, "The AMAD must be a number from 2E-5 to 300 um."},
      {SizeCase::kLogNormal, 0, -1, 2.5, "The AMAD must be a number from 2E-5 to 300 um."},
      {SizeCase::kLogNormal, 0, 1, 100, "S_g must be a number greater than 1 and at most 10."},
  };
  for (const auto& c : cases) {
    AerosolSize size;
    size.size_case = c.size_case;
    size.ad = c.ad;
    size.amad = c.amad;
    size.sg = c.sg;
    const SizedDeposition sized = DepositionOfSize(size, DepositionData{});
    EXPECT_EQ(sized.refusal, c.refusal);
    EXPECT_TRUE(sized.warnings.empty());
    EXPECT_TRUE(sized.parameters.size_note.empty());
  }
}

}  // namespace
}  // namespace radikon
