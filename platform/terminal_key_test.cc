#include "platform/terminal_key.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace numora {
namespace {

// A byte that reaches the program delayMs after the one before it.
struct Arrival {
  int byte;
  int delayMs;
};

// The bytes of what was typed after a key's first byte, as a terminal
// hands them over. A byte later than the wait asked for stays for the next
// key; once they run out none can come, as from a terminal that is gone.
class ScriptedBytes : public TimedBytes {
 public:
  explicit ScriptedBytes(std::vector<Arrival> arrivals)
      : arrivals_(std::move(arrivals)) {}

  int next(int timeoutMs) override {
    timeouts.push_back(timeoutMs);
    if (taken == arrivals_.size()) return -1;
    if (arrivals_[taken].delayMs > timeoutMs) return -1;
    return arrivals_[taken++].byte;
  }

  size_t taken = 0;
  std::vector<int> timeouts;  // every wait that was asked for

 private:
  std::vector<Arrival> arrivals_;
};

// Bytes sent at once, as a terminal sends one key.
std::vector<Arrival> atOnce(const std::string& bytes) {
  std::vector<Arrival> arrivals;
  for (char c : bytes) arrivals.push_back({static_cast<unsigned char>(c), 0});
  return arrivals;
}

// The same, then one byte typed later, as the next key.
std::vector<Arrival> thenLater(const std::string& bytes, char late) {
  std::vector<Arrival> arrivals = atOnce(bytes);
  arrivals.push_back({static_cast<unsigned char>(late), 500});
  return arrivals;
}

struct Case {
  const char* what;
  unsigned char first;
  std::vector<Arrival> rest;
  size_t taken;  // bytes of rest that belong to the key
};

TEST(TakeRestOfKey, TakesExactlyTheBytesOfOneKey) {
  const std::string longSequence = "[" + std::string(40, '1') + "~";
  const Case cases[] = {
      {"a letter leaves the next key", 'a', atOnce("b"), 0},
      {"Enter", '\r', atOnce(""), 0},
      {"Escape alone", 0x1B, atOnce(""), 0},
      {"Escape, then a key typed later", 0x1B, thenLater("", 'k'), 0},
      {"Up", 0x1B, atOnce("[Ak"), 2},
      {"Up in application mode", 0x1B, atOnce("OAk"), 2},
      {"F1", 0x1B, atOnce("OPk"), 2},
      {"F5", 0x1B, atOnce("[15~k"), 4},
      {"Shift+F5", 0x1B, atOnce("[15;2~k"), 6},
      {"F1 on the Linux console", 0x1B, atOnce("[[Ak"), 3},
      {"Alt+x", 0x1B, atOnce("xk"), 1},
      {"Alt+e acute", 0x1B, atOnce("\xc3\xa9k"), 2},
      {"e acute", 0xC3, atOnce("\xa9k"), 1},
      {"euro sign", 0xE2, atOnce("\x82\xack"), 2},
      {"a character of four bytes", 0xF0, atOnce("\x9f\x8e\xb2k"), 3},
      {"a stray continuation byte is a key of its own", 0x80, atOnce("k"), 0},
      {"a sequence cut short by a pause", 0x1B, thenLater("[1", '5'), 2},
      {"a character cut short by a pause", 0xE2, thenLater("\x82", 'k'), 1},
      {"a sequence cut short by a hang-up", 0x1B, atOnce("[15"), 3},
      {"a sequence no terminal sends ends at its bound", 0x1B,
       atOnce(longSequence), 33},
  };
  for (const Case& c : cases) {
    ScriptedBytes bytes(c.rest);
    takeRestOfKey(c.first, bytes);
    EXPECT_EQ(bytes.taken, c.taken) << c.what;
  }
}

// The rest of a key is awaited while the pause holds back Ctrl+Z: no wait
// may be longer than the gap between the bytes of one key, nor unbounded.
TEST(TakeRestOfKey, EveryWaitIsShort) {
  const std::vector<std::pair<unsigned char, std::string>> keys = {
      {0x1B, "[15;2~"}, {0x1B, "OA"}, {0x1B, "\xf0\x9f\x8e"},
      {0xF0, "\x9f\x8e\xb2"}, {0x1B, "[" + std::string(40, '1')},
  };
  for (const auto& [first, rest] : keys) {
    ScriptedBytes bytes(atOnce(rest));
    takeRestOfKey(first, bytes);
    ASSERT_FALSE(bytes.timeouts.empty()) << rest;
    for (int timeout : bytes.timeouts) {
      EXPECT_GE(timeout, 0) << rest;
      EXPECT_LE(timeout, kSequenceGapMs) << rest;
    }
  }
}

}  // namespace
}  // namespace numora
