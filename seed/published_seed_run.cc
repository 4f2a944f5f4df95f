/*
 * Turns numora-seed's command-line words into one decimal seed line: the words are joined, checked
 * as UTF-8 without U+FFFD, normalised and hashed by the given function, and the digest's seed goes
 * out through an OutputBuffer. Each refusal writes one "numora-seed: " line to err and returns
 * early, so out receives nothing unless hashing succeeded.
 */
#include "seed/published_seed_run.h"

#include <cstring>

#include "output/output_buffer.h"

namespace numora {

const char kPublishedSeedUsage[] =
    "usage: numora-seed TEXT...\n"
    "Prints the seed for numora -s of a published value: the SHA-256 of\n"
    "TEXT with its white space made single spaces, its first 8 bytes\n"
    "big-endian, mod 2147483646, plus 1.\n";

namespace {

// Exit statuses, as the developer tools have them.
constexpr int kFailed = 1;
// Status 2 marks input the user must change; status 1 marks a failure of the hash or of the
// output.
constexpr int kUsage = 2;

int fail(ByteSink& err, const std::string& line, int status) {
  const std::string text = "numora-seed: " + line + "\n";
  err.write(text.data(), text.size());
  return status;
}

}  // namespace

int runPublishedSeed(const std::vector<std::string>& words, ByteSink& out,
                     ByteSink& err, Sha256Function hash) {
  if (words.empty()) {
    err.write(kPublishedSeedUsage, std::strlen(kPublishedSeedUsage));
    return kUsage;
  }
  const std::string given = joinWords(words);
  // Checked on the joined text before normalising, so the bytes judged are the bytes the user
  // gave.
  if (!isValidUtf8(given)) {
    return fail(err, "the value is not valid UTF-8 text", kUsage);
  }
  if (holdsReplacementCharacter(given)) {
    return fail(err,
                "the value holds U+FFFD, the character that stands for bytes "
                "that were not valid UTF-8",
                kUsage);
  }
  const std::string text = normalizePublishedText(given);
  // Words such as {""} or {" ", "\t"} get this message, not the usage, because the word list
  // itself is not empty.
  if (text.empty()) {
    return fail(err, "the value is only white space, which no one publishes",
                kUsage);
  }
  const std::optional<Sha256Digest> digest = hash(text);
  if (!digest) return fail(err, "this system cannot compute SHA-256", kFailed);

  OutputBuffer buffer(out);
  char line[OutputBuffer::kNumberLineMax];
  buffer.write(std::string_view(
      line, OutputBuffer::formatNumberLine(seedFromDigest(*digest), line)));
  // The status is 0 only when closeOutput reports the buffered line written.
  return closeOutput(buffer, "numora-seed", err) ? 0 : kFailed;
}

}  // namespace numora
