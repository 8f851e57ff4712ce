/*
 * Reads the number at the start of a text and checks its status, its length and its value. Numbers
 * out of a double's range must tell on which side they fall.
 */
#include "model/leading_number.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

TEST(LeadingNumberTest, TellsTooLargeFromTooSmall) {
  using Status = LeadingNumber::Status;
  // The length covers the whole number even when it can't be held, so a caller can find what
  // follows it. Size is judged by digits and exponent together: 123456789e301 is about 1.2e309,
  // too large, though its exponent alone would fit, and 1000000e-330 is 1e-324, which rounds to
  // zero.
  const struct {
    const char* text;
    Status status;
    std::size_t length;
  } cases[] = {
      {"2.5kBq", Status::kRead, 3},
      {"1e-300 s", Status::kRead, 6},
      {"1e-310", Status::kRead, 6},  // subnormal, but not zero
      {"1e400", Status::kTooLarge, 5},
      {"-1e400", Status::kTooLarge, 6},
      {"123456789e301", Status::kTooLarge, 13},
      {"1e-400s", Status::kTooSmall, 6},
      {"-1e-400", Status::kTooSmall, 7},
      {"0.0001e-330", Status::kTooSmall, 11},
      {"1000000e-330", Status::kTooSmall, 12},
      {"5e-324", Status::kRead, 6},  // the smallest double there is
      {"1e-99999999999999999999", Status::kTooSmall, 23},
      {"inf", Status::kNotFinite, 3},
      {"nan", Status::kNotFinite, 3},
      {"kBq", Status::kNone, 0},
      {"+5", Status::kNone, 0},
      {"", Status::kNone, 0},
  };
  for (const auto& c : cases) {
    const LeadingNumber n = ReadLeadingNumber(c.text);
    EXPECT_EQ(n.status, c.status) << c.text;
    EXPECT_EQ(n.length, c.length) << c.text;
  }
  EXPECT_DOUBLE_EQ(ReadLeadingNumber("2.5kBq").value, 2.5);
}

}  // namespace
}  // namespace radikon
