/*
 * Checks NumberLines against std::to_chars decimal plus a newline, over the whole 16-bit range and
 * for lines put one after another.
 */
#include "draw/number_lines.h"

#include <charconv>
#include <string>

#include <gtest/gtest.h>

namespace numora {
namespace {

std::string expectedLine(int32_t number) {
  char text[16];
  char* end = std::to_chars(text, text + sizeof text, number).ptr;
  return std::string(text, end) + "\n";
}

// Every line twice: first made, then taken from the table.
TEST(NumberLines, MatchesPlainDecimalOverTheWholeRange) {
  NumberLines lines(-32768, 65536);
  // The first pass formats and stores each line, and the second reads the stored lines, so both
  // paths are compared.
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t n = -32768; n <= 32767; ++n) {
      char out[NumberLines::kPutSize];
      const char* end = lines.put(n, out);
      const char* begin = out;
      ASSERT_EQ(std::string(begin, end), expectedLine(n)) << n;
    }
  }
}

TEST(NumberLines, LinesFollowEachOtherWithoutGaps) {
  NumberLines lines(-10, 21);
  char out[64];
  char* at = out;
  // Each put starts where the previous line ended, and -10 comes twice, once formatted and once
  // from the table.
  for (int32_t n : {10, -10, 0, 7, -10}) at = lines.put(n, at);
  EXPECT_EQ(std::string(out, at), "10\n-10\n0\n7\n-10\n");
}

}  // namespace
}  // namespace numora
