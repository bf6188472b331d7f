// Names for the cases of parameterised test suites, so that a failure names its case
// ("Shapes/CheckFixtureTest.PrintsTheVerdictsAndCountsTheErrors/main_pairs") instead of an index
// or a dump of the parameter's bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kesu::test_names {

// `text` with every character a test name cannot hold (all but letters, digits and '_')
// turned into '_'.
inline std::string caseName(std::string_view text) {
  std::string name(text);
  for (char& c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
  return name;
}

// The name generator of suites whose parameter is a text (a fixture name).
inline std::string textParamName(const ::testing::TestParamInfo<const char*>& info) { return caseName(info.param); }

// The name generator of suites whose parameter is a row with a text `what` saying what it checks.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
  return caseName(info.param.what);
}

}  // namespace kesu::test_names
