// Both executables, started as a user starts them, on every platform.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/run_program.h"

namespace numora {
namespace {

class EndToEnd : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(BothExecutables, EndToEnd,
                         testing::ValuesIn(kExecutables),
                         executableName);

// The golden draws (tests/golden/draws.txt) hold the exact streams and
// status of many command lines; golden_draws_test.cc runs them.

TEST_P(EndToEnd, RunsWithoutASeedStartedBackToBackDrawDifferently) {
  // Ten numbers from the whole 16-bit range: two equal draws from two
  // different seeds would be a 1 in 2^160 chance.
  constexpr int kRuns = 20;
  std::set<std::string> draws;
  for (int i = 0; i < kRuns; ++i) {
    const ProgramResult r =
        runBuilt(GetParam(), {"-n10", "-l-32768", "-h32767"});
    ASSERT_TRUE(r.exited(0)) << r.waitStatus;
    draws.insert(r.out);
  }
  EXPECT_EQ(draws.size(), static_cast<size_t>(kRuns));
}

}  // namespace
}  // namespace numora
