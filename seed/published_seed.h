#ifndef NUMORA_SEED_PUBLISHED_SEED_H_
#define NUMORA_SEED_PUBLISHED_SEED_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sha256.h"

namespace numora {

// A seed from a value that someone else publishes later (a lottery's
// winning numbers, a drand round's randomness), turned into a seed the same
// way by anyone: numora-seed does it, and so does the page.
//
//   0. The text must be valid UTF-8 and hold no U+FFFD. Windows and node
//      hand a program its arguments as Unicode text and put U+FFFD (the
//      replacement character) where the bytes were not UTF-8, so the bytes
//      themselves never arrive; refusing U+FFFD as well makes every
//      program refuse the same values, instead of hashing different bytes.
//   1. The text with white space trimmed at both ends and each run of it
//      inside made one space. White space is the six ASCII characters
//      space, tab, line feed, vertical tab, form feed and carriage return,
//      nothing else (not U+00A0 or other Unicode spaces): JavaScript's
//      /[ \t\n\v\f\r]+/ matches the same set.
//   2. Its SHA-256, of the UTF-8 bytes as given.
//   3. The digest's first 8 bytes as a big-endian unsigned number u.
//   4. The seed u mod 2147483646 + 1, from 1 to 2147483646: never 0 and
//      never a multiple of 2147483647, the seeds that stop the generator.

// The seeds a published value can give: 1 to kPublishedSeedCount.
inline constexpr uint64_t kPublishedSeedCount = 2147483646;

// Whether c is one of the six white-space characters above.
bool isPublishedWhiteSpace(char c);

// Step 0: whether text is well-formed UTF-8 (Unicode's definition: no
// overlong form, no surrogate, nothing above U+10FFFF, no sequence cut
// short), and whether it holds U+FFFD.
bool isValidUtf8(std::string_view text);
bool holdsReplacementCharacter(std::string_view text);

// Step 1: the text as it is hashed. Empty when text is only white space,
// which is no published value.
std::string normalizePublishedText(std::string_view text);

// The words of a command line as one text, joined by single spaces: a
// value given as one quoted argument or as several words is the same text.
std::string joinWords(const std::vector<std::string>& words);

// Steps 3 and 4: the seed that a digest gives.
int32_t seedFromDigest(const Sha256Digest& digest);

// Step 4 alone: u mod 2147483646 + 1.
int32_t seedFromWord(uint64_t u);

}  // namespace numora

#endif  // NUMORA_SEED_PUBLISHED_SEED_H_
