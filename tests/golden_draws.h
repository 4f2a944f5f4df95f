#ifndef NUMORA_TESTS_GOLDEN_DRAWS_H_
#define NUMORA_TESTS_GOLDEN_DRAWS_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace numora {

// What a program must write to one stream: the text itself, or for a long
// output only its length and checksum. The length and checksum are of the
// output with the version written as @VERSION@, so that a new version
// changes no golden line.
struct GoldenText {
  std::string text;
  bool summed = false;  // only bytes and fnv1a are known
  size_t bytes = 0;
  uint64_t fnv1a = 0;
  std::string version;  // what @VERSION@ stands for

  bool matches(const std::string& actual) const;
  // The golden file's lines for actual, for a failure message.
  std::string describe(const std::string& actual, char stream) const;
};

// One command line of the golden file and all it must give.
struct GoldenCase {
  int line = 0;         // where it starts in the file
  std::string program;  // "numora" (either executable) or "numora-deviates"
  std::vector<std::string> args;
  GoldenText out;
  GoldenText err;
  int status = 0;

  // The command as the file writes it, for messages.
  std::string command() const;
};

// Whether a run of c wrote out and err; endedRight tells whether it ended
// with c.status, howItEnded how it did end, for the message.
testing::AssertionResult givesGolden(const GoldenCase& c, const std::string& out,
                                     const std::string& err, bool endedRight,
                                     const std::string& howItEnded);

// The cases of the golden file at path (tests/golden/draws.txt; its head
// describes the format), with @VERSION@ replaced by version. Returns no cases
// and sets *error if the file cannot be read or is malformed.
std::vector<GoldenCase> readGoldenDraws(const std::string& path,
                                        const std::string& version,
                                        std::string* error);
// The same from an open stream; name is the file's name, for messages.
std::vector<GoldenCase> readGoldenDraws(std::istream& file,
                                        const std::string& name,
                                        const std::string& version,
                                        std::string* error);

}  // namespace numora

#endif  // NUMORA_TESTS_GOLDEN_DRAWS_H_
