// The golden file's texts with the version: listed texts get it filled in,
// and a long output's checksum is of the output with the version put back
// as @VERSION@, so that a new version changes no golden line.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/golden_draws.h"

namespace numora {
namespace {

// The one case of lines, read with version.
GoldenCase readOne(const std::string& lines, const std::string& version) {
  std::istringstream file(lines);
  std::string error;
  const std::vector<GoldenCase> cases =
      readGoldenDraws(file, "lines", version, &error);
  EXPECT_EQ(error, "");
  return cases.empty() ? GoldenCase{} : cases.front();
}

TEST(GoldenText, ListedTextsGetTheVersion) {
  const GoldenCase c = readOne(
      "$ numora /c\n1|Numora @VERSION@ - notice\n? 0\n", "2.10.3");
  EXPECT_TRUE(c.out.matches("Numora 2.10.3 - notice\n"));
  EXPECT_FALSE(c.out.matches("Numora @VERSION@ - notice\n"));
}

// A long output is summed with its version put back as @VERSION@: the line
// a failure prints is the same for every version, and it then matches the
// output of each version and nothing else.
TEST(GoldenText, ChecksumsDoNotDependOnTheVersion) {
  const GoldenCase probe = readOne("$ numora\n1 fnv1a64 0 0\n? 0\n", "1.1.0");
  const std::string line = probe.out.describe("x 1.1.0\n1\n", '1');
  ASSERT_EQ(line.rfind("1 fnv1a64 ", 0), 0u) << line;
  EXPECT_EQ(readOne("$ numora\n1 fnv1a64 0 0\n? 0\n", "22.0.7")
                .out.describe("x 22.0.7\n1\n", '1'),
            line)
      << "the version is part of the checksum";

  const std::string lines = "$ numora\n" + line + "? 0\n";
  for (const std::string version : {"1.1.0", "1.2.0", "10.20.30"}) {
    const GoldenCase c = readOne(lines, version);
    EXPECT_TRUE(c.out.matches("x " + version + "\n1\n")) << version;
    EXPECT_FALSE(c.out.matches("x " + version + "\n2\n")) << version;
    EXPECT_FALSE(c.out.matches("x 9.9.9\n1\n")) << version;
  }
}

}  // namespace
}  // namespace numora
