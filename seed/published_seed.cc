#include "seed/published_seed.h"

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

bool isValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The length of the sequence, and the range of its second byte, which
    // the lead byte narrows: E0 and F0 would start overlong forms below it,
    // ED the surrogates and F4 code points beyond U+10FFFF above it. C0,
    // C1 and F5 to FF start nothing but overlong or too large forms.
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (byte < low || byte > high) return false;
      low = 0x80;
      high = 0xBF;
    }
    i += length;
  }
  return true;
}

bool holdsReplacementCharacter(std::string_view text) {
  return text.find("\xEF\xBF\xBD") != std::string_view::npos;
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
