#ifndef NUMORA_TESTS_PUBLISHED_SEEDS_H_
#define NUMORA_TESTS_PUBLISHED_SEEDS_H_

#include <string>
#include <string_view>
#include <vector>

namespace numora {

// One case of tests/golden/published_seeds.txt, whose first lines say what
// each kind means.
struct PublishedSeedCase {
  std::string kind;       // "seed" or "list"
  std::string expected;   // the seed, "refused", or the list's fingerprint
  std::string text;      // with its escapes undone, in UTF-8 unless rawBytes
  bool rawBytes = false;  // a \xHH escape: only POSIX arguments carry it
  int line = 0;           // in the file, for messages
};

// The cases of the file at path, in order. A line that is no case, or an
// escape the file does not define, fails the calling test and is skipped.
std::vector<PublishedSeedCase> readPublishedSeeds(const std::string& path);

// The text of a case's third field with its escapes undone; *rawBytes
// tells whether a \xHH escape gave a byte of it.
std::string unescapePublishedText(std::string_view field, bool* ok,
                                  bool* rawBytes);

}  // namespace numora

#endif  // NUMORA_TESTS_PUBLISHED_SEEDS_H_
