#include "data/template_format.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

struct NumberCase {
  const char* tmpl;
  double value;
  const char* expected;
};

// Expected texts were worked out by hand from the exact binary value of each double (Python's
// Decimal(float) shows it) and round-half-to-even at the last printed digit.
class NumberTemplateTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTemplateTest, FormatsExactly) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.tmpl, c.value), c.expected) << c.tmpl << " with " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    ExponentForm, NumberTemplateTest,
    ::testing::Values(
        NumberCase{"##.##^^^^", 0.00001234, " 1.23E-05"},
        NumberCase{"##.##^^^^", 0.000123456, " 1.23E-04"},
        NumberCase{"##.##^^^^", -2500, "-2.50E+03"}, NumberCase{"##.##^^^^", 0, " 0.00E+00"},
        NumberCase{"##.##^^^^", -0.0, " 0.00E+00"}, NumberCase{"##.##^^^^", 1, " 1.00E+00"},
        // A carry through every digit raises the exponent.
        NumberCase{"##.##^^^^", 0.009996, " 1.00E-02"},
        NumberCase{"##.##^^^^", 9.9951, " 1.00E+01"},
        NumberCase{"##.##^^^^", -9.9999e-10, "-1.00E-09"},
        // Ties are decided on the binary value: 9.995 is stored a little below the tie.
        NumberCase{"##.##^^^^", 9.995, " 9.99E+00"},
        // 1.125E-05 is stored above the tie, 1.125E+03 exactly on it (even digit kept).
        NumberCase{"##.##^^^^", 1.125e-5, " 1.13E-05"},
        NumberCase{"##.##^^^^", 1.125e3, " 1.12E+03"},
        NumberCase{"##.##^^^^", 1.255e3, " 1.26E+03"},
        NumberCase{"##.##^^^^", 2.225e-9, " 2.23E-09"},
        NumberCase{"##.##^^^^", 2.225e-5, " 2.22E-05"},
        // Three-digit exponents widen the piece by one.
        NumberCase{"##.##^^^^", 1.234e-105, " 1.23E-105"},
        NumberCase{"##.##^^^^", 1e100, " 1.00E+100"},
        NumberCase{"##.##^^^^", -1.5e-300, "-1.50E-300"},
        NumberCase{"##.##^^^^ ", 7.5e-12, " 7.50E-12 "},
        NumberCase{" ##.##^^^^  ", 2.8e-11, "  2.80E-11  "},
        NumberCase{"##.###^^^^", 1, " 1.000E+00"},
        NumberCase{"##.####^^^^", 0.00012345, " 1.2345E-04"},
        NumberCase{"##.#^^^^", 0.0449, " 4.5E-02"},
        // Two leading digits: the mantissa is scaled so the first is not zero.
        NumberCase{"###.##^^^^", 1234.5, " 12.34E+02"},
        NumberCase{"###.##^^^^", 0.05, " 50.00E-03"}));

INSTANTIATE_TEST_SUITE_P(
    FixedForm, NumberTemplateTest,
    ::testing::Values(
        NumberCase{"###.####", 1, "  1.0000"}, NumberCase{"###.####", 0.5, "  0.5000"},
        NumberCase{"###.####", -1.5, " -1.5000"}, NumberCase{"###.####", 0.00005, "  0.0001"},
        NumberCase{"###.####", 0.00015, "  0.0001"}, NumberCase{"###.####", 99.99995, " 99.9999"},
        // More integer digits than positions: written in full, wider.
        NumberCase{"###.####", 1234.5, "1234.5000"}, NumberCase{"#.##", 2.675, "2.67"},
        NumberCase{"#.##", 0.125, "0.12"}, NumberCase{"#.##", 0.375, "0.38"},
        NumberCase{"#.##", -12.5, "-12.50"}, NumberCase{"###", 7, "  7"},
        NumberCase{"###", 2.5, "  2"}, NumberCase{"###", 3.5, "  4"},
        NumberCase{"##.####", 1, " 1.0000"}, NumberCase{"###.#### um", 5, "  5.0000 um"}));

TEST(NumberTemplateTest, FieldsLongerThanAnyReportUsesStillFormat) {
  // 70 digits in exponent form, 100 decimals in fixed form: the digits are all there.
  const std::string exponent = "#." + std::string(70, '#') + "^^^^";
  const std::string shown = FormatNumber(exponent, 1.5);
  // The first "#" is the sign's place, so every digit follows the point.
  EXPECT_EQ(shown, " .15" + std::string(68, '0') + "E+01");
  const std::string fixed = "#." + std::string(100, '#');
  EXPECT_EQ(FormatNumber(fixed, 0.25), "0.25" + std::string(98, '0'));
  const std::string largest = FormatNumber(fixed, 1.7976931348623157e308);
  EXPECT_EQ(largest.substr(0, 10), "1797693134");
  EXPECT_EQ(largest.size(), 309u + 1 + 100);
}

TEST(TextTemplateTest, CutsAndPads) {
  EXPECT_EQ(FormatText("\\       \\", "ABCDEFGHIJ"), "ABCDEFGHI");
  EXPECT_EQ(FormatText("\\       \\ ", "AB"), "AB        ");
  EXPECT_EQ(FormatText(" \\       \\", "Newborn"), " Newborn  ");
  EXPECT_EQ(FormatText("\\\\", "LH"), "LH");
  EXPECT_EQ(FormatText("\\\\", "L"), "L ");
  EXPECT_EQ(FormatText("\\\\", ""), "  ");
  EXPECT_EQ(FormatText(" \\         \\", "Submersion"), " Submersion ");
  EXPECT_EQ(FormatText("\\        \\", "Esophagus"), "Esophagus ");
}

TEST(TemplateTest, FillsSeveralFieldsInOrder) {
  EXPECT_EQ(FormatTemplate("\\       \\  \\\\", {"ADRENALS", "L"}), "ADRENALS   L ");
  EXPECT_EQ(
      FormatTemplate("### ##.###^^^^ ##.###^^^^ ##.####^^^^ ##.####", {3.0, 0.1, 0.2, 0.5, 0.75}),
      "  3  1.000E-01  2.000E-01  5.0000E-01  0.7500");
  EXPECT_EQ(FormatTemplate("\\       \\\\\\ ", {"LABEL", "AB"}), "LABEL    AB ");
}

TEST(TemplateTest, ReusesTheTemplateAndStopsAtAFieldWithoutValue) {
  EXPECT_EQ(FormatTemplate("##.##^^^^ ", {1.0, 2.0}), " 1.00E+00  2.00E+00 ");
  EXPECT_EQ(FormatTemplate("### ###", {1.0}), "  1 ");
  EXPECT_EQ(FormatTemplate("no fields", {1.0}), "no fields");
}

TEST(TemplateTest, NumberFieldReadsATextValue) {
  EXPECT_EQ(FormatTemplate("##.##^^^^", {std::string_view(" 2.8E-11")}), " 2.80E-11");
  EXPECT_EQ(FormatTemplate("##.##^^^^", {std::string_view("         ")}), " 0.00E+00");
}

}  // namespace
}  // namespace radikon
