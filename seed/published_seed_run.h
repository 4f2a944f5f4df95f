#ifndef NUMORA_SEED_PUBLISHED_SEED_RUN_H_
#define NUMORA_SEED_PUBLISHED_SEED_RUN_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/byte_sink.h"
#include "seed/published_seed.h"

namespace numora {

// The SHA-256 of some bytes, or nothing when the system failed to compute
// it: platform/sha256.h in the program, a stand-in in tests.
using Sha256Function = std::optional<Sha256Digest> (*)(std::string_view);

// The usage of numora-seed, which it writes when given no text.
extern const char kPublishedSeedUsage[];

// numora-seed: the seed of the words joined by single spaces, as one
// decimal line on out, and the exit status. 2 with the usage for no words,
// 2 with an error line for words that are not valid UTF-8, hold U+FFFD or
// are only white space; 1 with an error line when the hash fails or out
// cannot be written, quietly when its reader has gone.
int runPublishedSeed(const std::vector<std::string>& words, ByteSink& out,
                     ByteSink& err, Sha256Function hash);

}  // namespace numora

#endif  // NUMORA_SEED_PUBLISHED_SEED_RUN_H_
