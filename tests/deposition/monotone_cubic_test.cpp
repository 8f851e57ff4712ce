#include "deposition/monotone_cubic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace radikon {
namespace {

// ---------------------------------------------------------------------------------------------
// Hand cases.

struct SlopeCase {
  const char* what;
  std::vector<double> f;  // on x = 0, 1, 2
  std::vector<double> d;
  int status;
};

TEST(MonotoneSlopesTest, EndAndInteriorRulesOnThreePoints) {
  const std::vector<double> x = {0.0, 1.0, 2.0};
  const SlopeCase cases[] = {
      {"rise, steeper rise", {0, 1, 3}, {0.5, 4.0 / 3.0, 2.5}, 0},
      {"first three-point value exactly 0", {0, 1, 4}, {0, 1.5, 4}, 0},
      {"first three-point value against the first secant", {0, 1, 5}, {0, 1.6, 5.5}, 0},
      {"peak, first slope held to 3 del1", {0, 1, -3}, {3, 0, -6.5}, 1},
      {"peak, last slope held to 3 del2", {0, 4, 3}, {6.5, 0, -3}, 1},
      {"last three-point value exactly 0", {0, 3, 4}, {4, 1.5, 0}, 0},
      {"last three-point value against the last secant", {0, 4, 5}, {5.5, 1.6, 0}, 0},
      {"flat first interval zeroes the first slope", {1, 1, 2}, {0, 0, 1.5}, 0},
      // The last point is zeroed only on a strictly opposite sign: a flat last interval keeps
      // -h2/hsum * del1.
      {"flat last interval after a rise", {0, 1, 1}, {1.5, 0, -0.5}, 0},
      {"flat last interval after a fall", {1, 0, 0}, {-1.5, 0, 0.5}, 0},
      {"all flat", {2, 2, 2}, {0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    std::vector<double> d(3);
    EXPECT_EQ(SetMonotoneSlopes(x, c.f, d), c.status) << c.what;
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(d[i], c.d[i]) << c.what << ", d(" << i + 1 << ")";
  }
}

TEST(MonotoneSlopesTest, TwoPointsGiveTheStraightLine) {
  const std::vector<double> x = {1.0, 3.0};
  const std::vector<double> f = {2.0, 8.0};
  std::vector<double> d(2);
  ASSERT_EQ(SetMonotoneSlopes(x, f, d), 0);
  EXPECT_EQ(d[0], 3.0);
  EXPECT_EQ(d[1], 3.0);
  for (const double xe : {-4.0, 0.5, 1.0, 1.25, 2.0, 2.75, 3.0, 3.5, 11.0})
    EXPECT_DOUBLE_EQ(EvalMonotoneCubicAt(x, f, d, xe), 2.0 + 3.0 * (xe - 1.0)) << xe;
  EXPECT_EQ(IntegrateMonotoneCubic(x, f, d, 1, 2), 10.0);
}

TEST(MonotoneSlopesTest, SlopeIsExactlyZeroAtEveryLocalExtremum) {
  // Uneven spacing; maxima at points 2 and 5, minima at 3 and 6.
  const std::vector<double> x = {0.0, 0.3, 1.7, 2.0, 4.5, 4.6, 7.0};
  const std::vector<double> f = {0.0, 2.0, 1.0, 3.0, 5.0, 1.0, 4.0};
  std::vector<double> d(x.size());
  EXPECT_EQ(SetMonotoneSlopes(x, f, d), 4);
  for (const int i : {1, 2, 4, 5}) EXPECT_EQ(d[i], 0.0) << "d(" << i + 1 << ")";
  EXPECT_GT(d[3], 0.0);
}

TEST(MonotoneSlopesTest, StatusCountsTurnsAcrossFlatStretchesOnce) {
  const std::vector<double> x = {0.0, 1.0, 2.0, 3.0, 4.0};
  const struct {
    std::vector<double> f;
    int status;
  } cases[] = {
      {{0, 1, 1, 1, 2}, 0},  // rise, plateau, rise
      {{0, 1, 1, 1, 0}, 1},  // rise, plateau, fall
      {{0, 1, 1, 0, 1}, 2},  // rise, plateau, fall, rise
      {{3, 3, 2, 2, 1}, 0},  // flat, fall, flat, fall
      {{0, 1, 0, 1, 0}, 3},
  };
  for (const auto& c : cases) {
    std::vector<double> d(x.size());
    EXPECT_EQ(SetMonotoneSlopes(x, c.f, d), c.status) << ::testing::PrintToString(c.f);
  }
}

TEST(MonotoneSlopesTest, RejectsShortTablesAndNonIncreasingAbscissae) {
  std::vector<double> d = {42.0, 42.0, 42.0};
  EXPECT_EQ(SetMonotoneSlopes({}, {}, {}), -1);
  const std::vector<double> one = {1.0};
  EXPECT_EQ(SetMonotoneSlopes(one, one, std::span(d).first(1)), -1);
  EXPECT_EQ(d[0], 42.0);

  const std::vector<double> f = {1.0, 2.0, 3.0};
  for (const std::vector<double>& x :
       {std::vector<double>{0.0, 1.0, 1.0}, std::vector<double>{0.0, 2.0, 1.0},
        std::vector<double>{1.0, 0.0, 2.0}}) {
    EXPECT_EQ(SetMonotoneSlopes(x, f, d), -3) << ::testing::PrintToString(x);
    EXPECT_EQ(d, std::vector<double>(3, 42.0)) << "slopes must be left untouched";
  }
}

TEST(MonotoneCubicEvalTest, ReturnsTheDataAtTheNodes) {
  const std::vector<double> x = {0.1, 0.35, 1.2, 2.0, 2.05, 3.7};
  const std::vector<double> f = {1.3, -0.2, 0.7, 0.71, 5.0, -3.0};
  std::vector<double> d(x.size());
  ASSERT_GE(SetMonotoneSlopes(x, f, d), 0);
  std::vector<double> fe(x.size());
  ASSERT_EQ(EvalMonotoneCubic(x, f, d, x, fe), 0);
  // t = 0 on the piece starting at the node: exact. x(n) is the far end of the last piece.
  for (std::size_t i = 0; i + 1 < x.size(); ++i) EXPECT_EQ(fe[i], f[i]) << "x(" << i + 1 << ")";
  EXPECT_NEAR(fe.back(), f.back(), 1e-14);
}

TEST(MonotoneCubicEvalTest, MonotoneDataGiveAMonotoneInterpolant) {
  // Uneven steps, a plateau and a jump: the data a plain cubic spline overshoots.
  const std::vector<double> x = {0.0, 0.2, 0.25, 1.0, 1.1, 3.0, 3.05, 6.0};
  for (const double sign : {1.0, -1.0}) {
    std::vector<double> f = {0.0, 0.1, 0.1, 0.12, 5.0, 5.2, 5.21, 9.0};
    for (double& v : f) v *= sign;
    std::vector<double> d(x.size());
    ASSERT_EQ(SetMonotoneSlopes(x, f, d), 0);
    double previous = f[0];
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
      const double lo = std::min(f[i], f[i + 1]);
      const double hi = std::max(f[i], f[i + 1]);
      for (int k = 0; k <= 100; ++k) {
        const double xe = x[i] + (x[i + 1] - x[i]) * k / 100.0;
        const double v = EvalMonotoneCubicAt(x, f, d, xe);
        EXPECT_GE(v, lo - 1e-14) << "sign " << sign << ", xe " << xe;
        EXPECT_LE(v, hi + 1e-14) << "sign " << sign << ", xe " << xe;
        EXPECT_GE(sign * (v - previous), -1e-14) << "sign " << sign << ", xe " << xe;
        previous = v;
      }
    }
  }
}

TEST(MonotoneCubicEvalTest, FlatIntervalThatIsNotTheLastIsConstant) {
  // Flat first interval and flat interval between a rise and a fall.
  const std::vector<double> x = {0.0, 1.0, 2.5, 3.0, 4.2, 5.0};
  const std::vector<double> f = {2.0, 2.0, 3.0, 3.0, 1.0, 1.5};
  std::vector<double> d(x.size());
  ASSERT_GE(SetMonotoneSlopes(x, f, d), 0);
  for (const std::size_t i : {0u, 2u}) {
    for (int k = 0; k < 16; ++k) {
      const double xe = x[i] + (x[i + 1] - x[i]) * k / 16.0;
      EXPECT_EQ(EvalMonotoneCubicAt(x, f, d, xe), f[i]) << xe;
    }
  }
}

TEST(MonotoneCubicEvalTest, FlatLastIntervalAfterARiseOvershoots) {
  // The last slope keeps -h2/hsum * del1 = -0.5 here, so the last piece bulges above 1: at
  // t = 0.5 it is 1 + 0.5 * (0.5 * (0.5 - 0.5 * 0.5)) = 1.0625.
  const std::vector<double> x = {0.0, 1.0, 2.0};
  const std::vector<double> f = {0.0, 1.0, 1.0};
  std::vector<double> d(3);
  ASSERT_EQ(SetMonotoneSlopes(x, f, d), 0);
  EXPECT_EQ(EvalMonotoneCubicAt(x, f, d, 1.5), 1.0625);
}

TEST(MonotoneCubicEvalTest, StatusCountsPointsOutsideTheTableAndRejectsBadInput) {
  const std::vector<double> x = {0.0, 1.0, 2.0};
  const std::vector<double> f = {0.0, 1.0, 3.0};
  std::vector<double> d(3);
  ASSERT_EQ(SetMonotoneSlopes(x, f, d), 0);

  const double just_above = std::nextafter(2.0, 3.0);
  const std::vector<double> xe = {5.0, 0.5, -1.0, 2.0, 0.0, just_above, 1.5};
  std::vector<double> fe(xe.size());
  EXPECT_EQ(EvalMonotoneCubic(x, f, d, xe, fe), 3);
  for (std::size_t j = 0; j < xe.size(); ++j)
    EXPECT_EQ(fe[j], EvalMonotoneCubicAt(x, f, d, xe[j])) << xe[j];
  EXPECT_EQ(EvalMonotoneCubic(x, f, d, xe, fe, /*table_checked=*/true), 3);

  std::vector<double> out(1);
  const std::vector<double> one_point = {0.5};
  EXPECT_EQ(EvalMonotoneCubic({}, {}, {}, one_point, out), -1);
  EXPECT_EQ(EvalMonotoneCubic(std::span(x).first(1), std::span(f).first(1),
                              std::span<const double>(d).first(1), one_point, out),
            -1);
  const std::vector<double> unordered = {0.0, 2.0, 1.0};
  EXPECT_EQ(EvalMonotoneCubic(unordered, f, d, one_point, out), -3);
  EXPECT_EQ(EvalMonotoneCubic(unordered, f, d, one_point, out, /*table_checked=*/true), 0)
      << "a checked table is taken as it is";
  EXPECT_EQ(EvalMonotoneCubic(x, f, d, {}, {}), -4);
  EXPECT_EQ(EvalMonotoneCubic(x, f, d, {}, {}, /*table_checked=*/true), -4);
}

TEST(MonotoneCubicIntegralTest, StraightLineGivesTheTrapezoidSum) {
  const std::vector<double> x = {-1.5, -0.2, 0.3, 2.0, 2.1, 7.25};
  std::vector<double> f;
  for (const double v : x) f.push_back(0.7 + 2.3 * v);
  std::vector<double> d(x.size());
  ASSERT_EQ(SetMonotoneSlopes(x, f, d), 0);
  double trapezoid = 0.0;
  for (std::size_t i = 0; i + 1 < x.size(); ++i)
    trapezoid += (x[i + 1] - x[i]) * (f[i] + f[i + 1]) / 2.0;

  const int n = static_cast<int>(x.size());
  int status = 1;
  const double value = IntegrateMonotoneCubic(x, f, d, 1, n, &status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(value, trapezoid, 1e-13 * std::fabs(trapezoid));
  EXPECT_EQ(IntegrateMonotoneCubic(x, f, d, n, 1), -value);
  EXPECT_EQ(IntegrateMonotoneCubic(x, f, d, 3, 3, &status), 0.0);
  EXPECT_EQ(status, 0);
}

TEST(MonotoneCubicIntegralTest, AgreesWithSimpsonOnEveryPiece) {
  // Simpson's rule is exact for cubics, so it checks the slope terms the straight line cannot.
  const std::vector<double> x = {0.0, 0.4, 1.0, 1.3, 2.9, 3.0, 4.4};
  const std::vector<double> f = {1.0, 3.0, 2.5, -1.0, 0.0, 0.2, 0.2};
  std::vector<double> d(x.size());
  ASSERT_GE(SetMonotoneSlopes(x, f, d), 0);
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    const double h = x[i + 1] - x[i];
    const double mid = EvalMonotoneCubicAt(x, f, d, x[i] + h / 2.0);
    const double simpson = h / 6.0 * (f[i] + 4.0 * mid + f[i + 1]);
    const int ia = static_cast<int>(i) + 1;
    EXPECT_NEAR(IntegrateMonotoneCubic(x, f, d, ia, ia + 1), simpson, 1e-14) << "piece " << ia;
  }
  // f = 0 at both ends, d = 1 and -1: t - t^2 on [0, 1].
  const std::vector<double> unit = {0.0, 1.0};
  const std::vector<double> zero = {0.0, 0.0};
  const std::vector<double> slopes = {1.0, -1.0};
  EXPECT_DOUBLE_EQ(IntegrateMonotoneCubic(unit, zero, slopes, 1, 2), 1.0 / 6.0);
}

TEST(MonotoneCubicIntegralTest, IndexOutsideTheTableGivesZeroAndMinus4) {
  const std::vector<double> x = {0.0, 1.0, 2.0};
  const std::vector<double> f = {1.0, 2.0, 4.0};
  std::vector<double> d(3);
  ASSERT_EQ(SetMonotoneSlopes(x, f, d), 0);
  const struct { int ia, ib; } cases[] = {{0, 2}, {1, 4}, {-1, 1}, {3, 4}, {0, 0}, {4, 4}};
  for (const auto& c : cases) {
    int status = 0;
    EXPECT_EQ(IntegrateMonotoneCubic(x, f, d, c.ia, c.ib, &status), 0.0) << c.ia << "," << c.ib;
    EXPECT_EQ(status, -4) << c.ia << "," << c.ib;
  }
  EXPECT_EQ(IntegrateMonotoneCubic(x, f, d, 0, 2), 0.0);
}

// ---------------------------------------------------------------------------------------------
// Reference vectors: reference values from the SLATEC PCHIP routines (DPCHIM, DPCHFE, DPCHID),
// with the last-point slope recomputed for our rule (the *_strict columns); tolerances from the
// files (absolute, about 1e-13 of the local scale of each case, row or integral). Inputs are
// read from the hexadecimal columns, so they are the exact doubles the references were made from.

constexpr char kVectorDir[] = RADIKON_SOURCE_DIR "/tests/reference/monotone-cubic/";

struct Case {
  std::string id;
  int ierr = 0;
  bool rule_differs = false;
  double tol = 0;
  std::vector<double> x, f, d_slatec, d;
};

struct EvalRow {
  std::string id;
  std::string location;
  double xe = 0, fe = 0, tol = 0;
};

struct IntegralRow {
  std::string id;
  int ia = 0, ib = 0;
  double value = 0, tol = 0;
};

struct Vectors {
  std::string error;  // empty when all three files were read
  std::map<std::string, Case> cases;
  std::vector<EvalRow> evals;
  std::vector<IntegralRow> integrals;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// One CSV file as rows of named fields; throws std::runtime_error with the reason.
class Table {
 public:
  explicit Table(const std::string& name) : name_(name) {
    const std::string path = std::string(kVectorDir) + name;
    std::ifstream in(path);
    if (!in) {
      throw std::runtime_error("cannot open " + path +
                               " (the monotone-cubic reference vectors are expected there, "
                               "relative to the project root the tests run in)");
    }
    std::string line;
    std::getline(in, line);
    const auto header = Split(line, ',');
    for (std::size_t i = 0; i < header.size(); ++i) columns_[header[i]] = i;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      rows_.push_back(Split(line, ','));
      if (rows_.back().size() != header.size())
        throw std::runtime_error(name + ": wrong field count in line " + line);
    }
    if (rows_.empty()) throw std::runtime_error(name + ": no rows");
  }

  std::size_t size() const { return rows_.size(); }

  const std::string& Text(std::size_t row, const std::string& column) const {
    const auto it = columns_.find(column);
    if (it == columns_.end()) throw std::runtime_error(name_ + ": no column " + column);
    return rows_[row][it->second];
  }

  // Hex or decimal; the whole field must be a number.
  double Number(std::size_t row, const std::string& column) const {
    return ToDouble(Text(row, column));
  }

  int Integer(std::size_t row, const std::string& column) const {
    return std::stoi(Text(row, column));
  }

  std::vector<double> List(std::size_t row, const std::string& column) const {
    std::vector<double> values;
    for (const auto& item : Split(Text(row, column), ';')) values.push_back(ToDouble(item));
    return values;
  }

 private:
  double ToDouble(const std::string& text) const {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0')
      throw std::runtime_error(name_ + ": not a number: '" + text + "'");
    return value;
  }

  std::string name_;
  std::map<std::string, std::size_t> columns_;
  std::vector<std::vector<std::string>> rows_;
};

Vectors Load() {
  Vectors v;
  try {
    const Table slopes("slopes.csv");
    for (std::size_t r = 0; r < slopes.size(); ++r) {
      Case c;
      c.id = slopes.Text(r, "case_id");
      c.ierr = slopes.Integer(r, "ierr");
      c.rule_differs = slopes.Integer(r, "last_point_rule_differs") != 0;
      c.tol = slopes.Number(r, "d_tol_abs");
      c.x = slopes.List(r, "x_hex");
      c.f = slopes.List(r, "f_hex");
      c.d_slatec = slopes.List(r, "d_hex");
      c.d = slopes.List(r, "d_strict_hex");
      const auto n = static_cast<std::size_t>(slopes.Integer(r, "n"));
      if (c.x.size() != n || c.f.size() != n || c.d_slatec.size() != n || c.d.size() != n)
        throw std::runtime_error("slopes.csv: list lengths differ from n in " + c.id);
      v.cases[c.id] = c;
    }
    const Table evaluate("evaluate.csv");
    for (std::size_t r = 0; r < evaluate.size(); ++r) {
      v.evals.push_back({evaluate.Text(r, "case_id"), evaluate.Text(r, "location"),
                         evaluate.Number(r, "xe_hex"), evaluate.Number(r, "fe_strict_hex"),
                         evaluate.Number(r, "tol_abs")});
    }
    const Table integrate("integrate.csv");
    for (std::size_t r = 0; r < integrate.size(); ++r) {
      v.integrals.push_back({integrate.Text(r, "case_id"), integrate.Integer(r, "ia"),
                             integrate.Integer(r, "ib"), integrate.Number(r, "value_strict_hex"),
                             integrate.Number(r, "tol_abs")});
    }
    for (const auto& row : v.evals) {
      if (!v.cases.contains(row.id))
        throw std::runtime_error("evaluate.csv: unknown case " + row.id);
    }
    for (const auto& row : v.integrals) {
      if (!v.cases.contains(row.id))
        throw std::runtime_error("integrate.csv: unknown case " + row.id);
    }
  } catch (const std::exception& e) {
    v.error = e.what();
  }
  return v;
}

const Vectors& ReferenceVectors() {
  static const Vectors vectors = Load();
  return vectors;
}

TEST(MonotoneCubicVectorsTest, SlopesMatchTheReference) {
  const Vectors& v = ReferenceVectors();
  ASSERT_EQ(v.error, "");
  for (const auto& [id, c] : v.cases) {
    std::vector<double> d(c.x.size());
    EXPECT_EQ(SetMonotoneSlopes(c.x, c.f, d), c.ierr) << id;
    for (std::size_t i = 0; i < d.size(); ++i)
      EXPECT_NEAR(d[i], c.d[i], c.tol) << id << ", d(" << i + 1 << ")";
  }
}

TEST(MonotoneCubicVectorsTest, FlatLastIntervalKeepsTheSlopeSlatecZeroes) {
  // The flagged cases end on a flat interval after a sloped one; SLATEC sets d(n) = 0 there.
  const Vectors& v = ReferenceVectors();
  ASSERT_EQ(v.error, "");
  int flagged = 0;
  for (const auto& [id, c] : v.cases) {
    if (!c.rule_differs) continue;
    ++flagged;
    std::vector<double> d(c.x.size());
    SetMonotoneSlopes(c.x, c.f, d);
    EXPECT_GT(std::fabs(d.back() - c.d_slatec.back()), c.tol) << id;
  }
  EXPECT_GT(flagged, 0) << "no case exercises the last-point rule";
}

TEST(MonotoneCubicVectorsTest, EvaluationMatchesTheReference) {
  const Vectors& v = ReferenceVectors();
  ASSERT_EQ(v.error, "");
  std::map<std::string, std::vector<const EvalRow*>> by_case;
  for (const auto& row : v.evals) by_case[row.id].push_back(&row);
  for (const auto& [id, rows] : by_case) {
    const Case& c = v.cases.at(id);
    std::vector<double> xe;
    int outside = 0;
    for (const EvalRow* row : rows) {
      xe.push_back(row->xe);
      outside += row->location == "below" || row->location == "above";
    }
    // All points of the case in one call, in file order (not sorted).
    std::vector<double> fe(xe.size());
    EXPECT_EQ(EvalMonotoneCubic(c.x, c.f, c.d, xe, fe), outside) << id;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      EXPECT_NEAR(fe[j], rows[j]->fe, rows[j]->tol)
          << id << ", point " << j + 1 << " at " << rows[j]->location;
      EXPECT_EQ(EvalMonotoneCubicAt(c.x, c.f, c.d, xe[j]), fe[j]) << id << ", point " << j + 1;
    }
  }
}

TEST(MonotoneCubicVectorsTest, IntegralsMatchTheReference) {
  const Vectors& v = ReferenceVectors();
  ASSERT_EQ(v.error, "");
  for (const auto& row : v.integrals) {
    const Case& c = v.cases.at(row.id);
    int status = 1;
    const double value = IntegrateMonotoneCubic(c.x, c.f, c.d, row.ia, row.ib, &status);
    EXPECT_EQ(status, 0) << row.id;
    EXPECT_NEAR(value, row.value, row.tol) << row.id << ", " << row.ia << " to " << row.ib;
  }
}

}  // namespace
}  // namespace radikon
