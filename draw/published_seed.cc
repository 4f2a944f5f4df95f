#include "draw/published_seed.h"

namespace numora {

bool isPublishedWhiteSpace(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return true;
    default:
      return false;
  }
}

std::string normalizePublishedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool gap = false;  // white space seen since the last character kept
  for (const char c : text) {
    if (isPublishedWhiteSpace(c)) {
      gap = true;
      continue;
    }
    // A gap before the first character is trimmed, as is one at the end,
    // which no character follows.
    if (gap && !out.empty()) out.push_back(' ');
    gap = false;
    out.push_back(c);
  }
  return out;
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (&word != &words.front()) text.push_back(' ');
    text += word;
  }
  return text;
}

int32_t seedFromWord(uint64_t u) {
  // The remainder is below 2147483646, so the seed fits an int32_t.
  return static_cast<int32_t>(u % kPublishedSeedCount + 1);
}

int32_t seedFromDigest(const Sha256Digest& digest) {
  uint64_t u = 0;
  for (size_t i = 0; i < 8; ++i) u = (u << 8) | digest[i];
  return seedFromWord(u);
}

}  // namespace numora
