/*
 * Reads the published-seed cases for the tests. Each line that is not blank and does not start
 * with # is split at its first two spaces into a kind (seed or list), an expected field and an
 * optional escaped text, which unescapePublishedText turns into bytes. Bad lines are reported as
 * gtest failures and skipped, so the result holds only well-formed cases, each with its 1-based
 * line number.
 */
#include "tests/published_seeds.h"

#include <charconv>
#include <cstdint>
#include <fstream>

#include <gtest/gtest.h>

namespace numora {
namespace {

// Appends code point c (below U+10000) in UTF-8.
void appendUtf8(uint32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // For U+00E9, 0xE9>>6 is 3, giving 0xC3, and 0xE9&0x3F is 0x29, giving 0xA9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::string unescapePublishedText(std::string_view field, bool* ok,
                                  bool* rawBytes) {
  std::string text;
  *ok = true;
  *rawBytes = false;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      text.push_back(field[i]);
      continue;
    }
    // A backslash at the very end reads as '\0', which falls to default and clears ok.
    const char escape = ++i < field.size() ? field[i] : '\0';
    switch (escape) {
      case 's': text.push_back(' '); break;
      case 't': text.push_back('\t'); break;
      case 'n': text.push_back('\n'); break;
      case 'v': text.push_back('\v'); break;
      case 'f': text.push_back('\f'); break;
      case 'r': text.push_back('\r'); break;
      case '\\': text.push_back('\\'); break;
      case 'u':
      case 'x': {
        const size_t length = escape == 'u' ? 4 : 2;
        uint32_t c = 0;
        const char* digits = field.data() + i + 1;
        // The escape needs length characters after its letter, all hex digits. For "\x41", i is 1
        // and 4-1 > 2, and from_chars must stop exactly at digits+length.
        const bool whole = field.size() - i > length &&
                           std::from_chars(digits, digits + length, c, 16)
                                   .ptr == digits + length;
        if (!whole) *ok = false;
        if (escape == 'u') {
          appendUtf8(c, text);
        } else {
          // \x writes the byte as it is, not as UTF-8, so rawBytes tells callers the text may not
          // be valid UTF-8.
          text.push_back(static_cast<char>(c));
          *rawBytes = true;
        }
        // Skips the digits; the loop's ++i then moves past the last one.
        i += length;
        break;
      }
      default:
        *ok = false;
    }
  }
  return text;
}

std::vector<PublishedSeedCase> readPublishedSeeds(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  std::vector<PublishedSeedCase> cases;
  std::string line;
  // number counts every line, comments and blanks too, so each failure names the file's own line.
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const size_t first = line.find(' ');
    const size_t second =
        first == std::string::npos ? first : line.find(' ', first + 1);
    PublishedSeedCase c;
    c.kind = line.substr(0, first);
    c.line = number;
    if (first == std::string::npos || (c.kind != "seed" && c.kind != "list")) {
      ADD_FAILURE() << path << ":" << number << ": no case: " << line;
      continue;
    }
    // With no second space the length wraps, so substr takes the rest of the line and text stays
    // empty.
    c.expected = line.substr(first + 1, second - first - 1);
    bool ok = true;
    if (second != std::string::npos) {
      c.text = unescapePublishedText(
          std::string_view(line).substr(second + 1), &ok, &c.rawBytes);
    }
    if (!ok) {
      ADD_FAILURE() << path << ":" << number << ": bad escape: " << line;
      continue;
    }
    cases.push_back(c);
  }
  EXPECT_FALSE(cases.empty()) << path << " holds no case";
  return cases;
}

}  // namespace numora
