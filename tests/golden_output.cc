// Prints the standard output that the golden draws give for one command line
// of numora, with the version filled in, for the shell tests: they read the
// golden file through the same parser as the C++ tests. Fails if the file
// has no such case, or holds only its checksum.
// Usage: numora_golden_output GOLDEN_FILE VERSION [ARG...]
#include <cstdio>
#include <string>
#include <vector>

#include "tests/golden_draws.h"

namespace {

// The status of a wrong call or a case that cannot be printed.
constexpr int kFailure = 1;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: numora_golden_output GOLDEN_FILE VERSION [ARG...]\n");
    return kFailure;
  }
  const std::vector<std::string> args(argv + 3, argv + argc);
  std::string error;
  const std::vector<numora::GoldenCase> cases =
      numora::readGoldenDraws(argv[1], argv[2], &error);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kFailure;
  }
  for (const numora::GoldenCase& c : cases) {
    if (c.program != "numora" || c.args != args) continue;
    if (c.out.summed) {
      std::fprintf(stderr, "line %d: only a checksum of the output\n", c.line);
      return kFailure;
    }
    const size_t written =
        std::fwrite(c.out.text.data(), 1, c.out.text.size(), stdout);
    return written == c.out.text.size() && std::fflush(stdout) == 0
               ? 0
               : kFailure;
  }
  std::string command = "numora";
  for (const std::string& a : args) command += ' ' + a;
  std::fprintf(stderr, "no golden case '$ %s' in %s\n", command.c_str(), argv[1]);
  return kFailure;
}
