/*
 * Turns a published text, given as words, into a seed for numora -s and prints it as one line. The
 * words are joined, their white space is collapsed, and the text is hashed with SHA-256 to give
 * the seed. Usage problems return 2, and other failures return 1, each with one line on err.
 */
#include "draw/published_seed_run.h"

#include <cerrno>
#include <cstring>

#include "draw/output_buffer.h"

namespace numora {

const char kPublishedSeedUsage[] =
    "usage: numora-seed TEXT...\n"
    "Prints the seed for numora -s of a published value: the SHA-256 of\n"
    "TEXT with its white space made single spaces, its first 8 bytes\n"
    "big-endian, mod 2147483646, plus 1.\n";

namespace {

// Exit statuses, as the developer tools have them.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int fail(ByteSink& err, const std::string& line, int status) {
  const std::string text = "numora-seed: " + line + "\n";
  err.write(text.data(), text.size());
  return status;
}

}  // namespace

int runPublishedSeed(const std::vector<std::string>& words, ByteSink& out,
                     ByteSink& err, Sha256Function hash) {
  // With no words, only the usage text is written, and the status is 2.
  if (words.empty()) {
    err.write(kPublishedSeedUsage, std::strlen(kPublishedSeedUsage));
    return kUsage;
  }
  const std::string text = normalizePublishedText(joinWords(words));
  // Words made only of white space normalize to an empty text.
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
  buffer.close();
  const int error = buffer.error();
  // A reader that closed the pipe gets status 1 and no message.
  if (error == 0) return 0;
  // A reader that went away is no news to the user, as with other filters.
  if (error != EPIPE) {
    fail(err, std::string("write error: ") + std::strerror(error), kFailed);
  }
  return kFailed;
}

}  // namespace numora
