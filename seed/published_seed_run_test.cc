#include "seed/published_seed_run.h"

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/string_sink.h"

namespace numora {
namespace {

// A digest whose first eight bytes are 0 except the last, which is 41:
// the seed 42. Records what it was given.
std::string hashed;
std::optional<Sha256Digest> digestOf41(std::string_view bytes) {
  hashed = std::string(bytes);
  Sha256Digest digest{};
  digest[7] = 41;
  return digest;
}

std::optional<Sha256Digest> noDigest(std::string_view) { return std::nullopt; }

// Fails every write and the close with one error.
class FailingSink : public ByteSink {
 public:
  explicit FailingSink(int error) : error_(error) {}
  int write(const char*, size_t) override { return error_; }
  int close() override { return error_; }

 private:
  int error_;
};

TEST(PublishedSeedRun, PrintsTheSeedOfTheWordsJoinedAndNormalised) {
  StringSink out, err;
  // Joined, the words are " Lotto\t6  aus  49\n", with the empty word adding a second space;
  // normalising trims both ends and folds each run into one space.
  EXPECT_EQ(runPublishedSeed({" Lotto\t6", "", "aus  49\n"}, out, err,
                             digestOf41),
            0);
  EXPECT_EQ(hashed, "Lotto 6 aus 49");
  EXPECT_EQ(out.text, "42\n");
  EXPECT_EQ(err.text, "");
}

TEST(PublishedSeedRun, RefusesNoTextAndValuesNoOneCanPublishWithStatus2) {
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{}, kPublishedSeedUsage},
      {{"Z\xFCrich"}, "numora-seed: the value is not valid UTF-8 text\n"},
      {{"3 7 19", "\xEF\xBF\xBD"},
       "numora-seed: the value holds U+FFFD, the character that stands for "
       "bytes that were not valid UTF-8\n"},
      {{""}, "numora-seed: the value is only white space, which no one "
             "publishes\n"},
      {{" ", "\t\r\n"}, "numora-seed: the value is only white space, which "
                        "no one publishes\n"},
  };
  for (const auto& c : cases) {
    StringSink out, err;
    // Every refusal happens before hashing, so out stays empty.
    EXPECT_EQ(runPublishedSeed(c.words, out, err, digestOf41), 2);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(err.text, c.err);
  }
  // The usage must begin with this prefix: rfind at position 0 matches only there.
  EXPECT_EQ(std::string(kPublishedSeedUsage).rfind("usage: numora-seed ", 0),
            0u);
}

TEST(PublishedSeedRun, AFailedHashOrWriteEndsWithStatus1) {
  StringSink out, err;
  EXPECT_EQ(runPublishedSeed({"a"}, out, err, noDigest), 1);
  EXPECT_EQ(out.text, "");
  EXPECT_EQ(err.text, "numora-seed: this system cannot compute SHA-256\n");

  FailingSink full(ENOSPC);
  StringSink fullErr;
  EXPECT_EQ(runPublishedSeed({"a"}, full, fullErr, digestOf41), 1);
  // The sink's ENOSPC comes back as one error line with the system's message.
  EXPECT_EQ(fullErr.text, "numora-seed: write error: No space left on device\n");

  // A reader that went away is no news to the user.
  FailingSink gone(EPIPE);
  StringSink goneErr;
  // EPIPE still gives status 1, but err stays empty.
  EXPECT_EQ(runPublishedSeed({"a"}, gone, goneErr, digestOf41), 1);
  EXPECT_EQ(goneErr.text, "");
}

}  // namespace
}  // namespace numora
