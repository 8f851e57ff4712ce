#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "findings.h"

namespace radikon::filguard::testing {

// A finding a test expects: its file, severity, record or line ("" for the whole file, "*" for
// any), and pieces of text the message must hold.
struct Expected {
  std::string file;
  Severity severity = Severity::kProblem;
  std::string where;
  std::vector<std::string> fragments;
};

Expected Problem(std::string file, std::string where, std::vector<std::string> fragments);
Expected Warning(std::string file, std::string where, std::vector<std::string> fragments);

// Every finding of every file, each matched by exactly one expectation and none left over; the
// message on failure lists what was unexpected and what was missing.
::testing::AssertionResult FindsExactly(const std::vector<FileCheck>& files,
                                        const std::vector<Expected>& expected);
::testing::AssertionResult FindsExactly(const FileCheck& file,
                                        const std::vector<Expected>& expected);

}  // namespace radikon::filguard::testing
