#include "seed/published_seed.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/sha256.h"

namespace numora {
namespace {

TEST(PublishedSeed, WhiteSpaceIsTrimmedAndEachInnerRunMadeOneSpace) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string normal;
  };
  const Case cases[] = {
      {"", ""},
      {" \t\n\v\f\r ", ""},
      {"a", "a"},
      {"  a  b  ", "a b"},
      {"a\t\n\v\f\rb\r\n", "a b"},
      {"a b c", "a b c"},
      // Only the six ASCII characters are white space: a no-break space
      // (U+00A0), the C1 next-line byte and NUL stay as they are.
      {"a\xc2\xa0" "b", "a\xc2\xa0" "b"},
      {"\x85" "a\x85", "\x85" "a\x85"},
      {"a\0b"s, "a\0b"s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(normalizePublishedText(c.text), c.normal) << '[' << c.text << ']';
  }
}

// Each edge of the well-formed sequences, and a step past it.
TEST(PublishedSeed, OnlyWellFormedUtf8IsValid) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"a\x7F", true},
      {"\xC2\x80\xDF\xBF", true},              // U+0080, U+07FF
      {"\xE0\xA0\x80\xED\x9F\xBF", true},      // U+0800, U+D7FF
      {"\xEE\x80\x80\xEF\xBF\xBF", true},      // U+E000, U+FFFF
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true},  // U+10000, U+10FFFF
      {"\x80", false},                           // no lead byte
      {"\xC0\xAF", false},                       // overlong '/'
      {"\xC1\xBF", false},
      {"\xE0\x9F\xBF", false},                   // overlong U+07FF
      {"\xED\xA0\x80", false},                   // the surrogate U+D800
      {"\xED\xBF\xBF", false},                   // U+DFFF
      {"\xF0\x8F\xBF\xBF", false},               // overlong U+FFFF
      {"\xF4\x90\x80\x80", false},               // U+110000
      {"\xF5\x80\x80\x80", false},
      {"\xFF\xFE", false},
      {"a\xC3", false},                           // cut short at the end
      {"\xE2\x82" "a", false},                    // cut short before 'a'
      {"\xF0\x9F\x98", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isValidUtf8(c.text), c.valid) << '[' << c.text << ']';
  }
  EXPECT_TRUE(holdsReplacementCharacter("a\xEF\xBF\xBD"));
  EXPECT_FALSE(holdsReplacementCharacter("\xEF\xBF\xBC\xEF\xBF\xBE"));
}

TEST(PublishedSeed, WordsAreJoinedBySingleSpaces) {
  EXPECT_EQ(joinWords({}), "");
  EXPECT_EQ(joinWords({"a"}), "a");
  EXPECT_EQ(joinWords({"a", " b", ""}), "a  b ");
}

// The seed is u mod 2147483646 + 1: 1 to 2147483646, never 0 or
// 2147483647, even at the ends of the range of u.
TEST(PublishedSeed, TheWordMapsOntoOneToTwoToThe31MinusTwo) {
  const struct {
    uint64_t u;
    int32_t seed;
  } cases[] = {
      {0, 1},
      {1, 2},
      {2147483645, 2147483646},
      {2147483646, 1},
      {2147483647, 2},
      {UINT64_MAX, 16},  // 2^64 - 1 = 8589934596 * 2147483646 + 15
  };
  for (const auto& c : cases) EXPECT_EQ(seedFromWord(c.u), c.seed) << c.u;
}

TEST(PublishedSeed, TheDigestsFirstEightBytesAreReadBigEndian) {
  Sha256Digest digest;
  digest.fill(0xFF);  // bytes past the eighth must not count
  for (uint8_t i = 0; i < 8; ++i) digest[i] = static_cast<uint8_t>(i + 1);
  EXPECT_EQ(seedFromDigest(digest), seedFromWord(0x0102030405060708));
  digest.fill(0);
  digest[0] = 0x80;  // the top bit: u must be unsigned
  EXPECT_EQ(seedFromDigest(digest), seedFromWord(UINT64_C(1) << 63));
}

}  // namespace
}  // namespace numora
