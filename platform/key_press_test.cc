#include "platform/key_press.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace numora {
namespace {

// Windows virtual-key codes the cases use.
constexpr uint16_t kEnter = 0x0D;
constexpr uint16_t kShift = 0x10;
constexpr uint16_t kControl = 0x11;
constexpr uint16_t kCapsLock = 0x14;
constexpr uint16_t kUp = 0x26;
constexpr uint16_t kKeyC = 0x43;
constexpr uint16_t kKeyX = 0x58;
constexpr uint16_t kLeftWin = 0x5B;
constexpr uint16_t kF1 = 0x70;
constexpr uint16_t kNumLock = 0x90;
constexpr uint16_t kRightShift = 0xA1;
constexpr uint16_t kRightAlt = 0xA5;
// A key that types a character it has no key of its own for (an input
// method, or text pasted into the console).
constexpr uint16_t kPacket = 0xE7;

KeyEvent down(uint16_t key, char16_t character = 0) {
  return {true, key, character};
}
KeyEvent up(uint16_t key, char16_t character = 0) {
  return {false, key, character};
}
// U+1F600, a character that takes two UTF-16 units.
const KeyEvent kFirstHalf = down(kPacket, 0xD83D);
const KeyEvent kSecondHalf = down(kPacket, 0xDE00);
// An event that is no key: a click, or the console window gaining focus.
const KeyEvent kNotAKey = {};
// Where the events typed so far end and the next ones are still to come:
// peek() sees nothing there, next() waits past it.
const std::optional<KeyEvent> kLater;

// Events typed ahead and handed over one by one; once they run out, the
// console is gone.
class ScriptedEvents : public KeyEvents {
 public:
  explicit ScriptedEvents(std::vector<std::optional<KeyEvent>> events)
      : events_(std::move(events)) {}
  std::optional<KeyEvent> next() override {
    while (at_ < events_.size() && !events_[at_]) ++at_;
    if (at_ == events_.size()) return std::nullopt;
    ++taken;
    return events_[at_++];
  }
  std::optional<KeyEvent> peek() override {
    return at_ < events_.size() ? events_[at_] : std::nullopt;
  }
  size_t taken = 0;

 private:
  std::vector<std::optional<KeyEvent>> events_;
  size_t at_ = 0;
};

struct Case {
  const char* what;
  std::vector<std::optional<KeyEvent>> typed;
  KeyPress press;
  size_t taken;  // events the press used; the rest is for the next pause
};

TEST(TakeKeyPress, TakesTheEventsOfExactlyOnePress) {
  const Case cases[] = {
      {"a letter, its release left", {down(kKeyX, 'x'), up(kKeyX, 'x')},
       KeyPress::kKey, 1},
      {"the release of the Enter that started the program",
       {up(kEnter, '\r'), down(kKeyX, 'x')}, KeyPress::kKey, 2},
      {"Shift on its way to a capital",
       {down(kShift), down(kKeyX, 'X')}, KeyPress::kKey, 2},
      {"Ctrl pressed and released alone",
       {down(kControl), up(kControl), down(kKeyX, 'x')}, KeyPress::kKey, 3},
      {"sided modifiers, locks and the Windows key",
       {down(kRightShift), down(kRightAlt), down(kCapsLock), down(kNumLock),
        down(kLeftWin), down(kKeyX, 'x')},
       KeyPress::kKey, 6},
      {"an arrow key types nothing", {down(kUp), up(kUp)}, KeyPress::kKey, 1},
      {"a function key types nothing", {down(kF1)}, KeyPress::kKey, 1},
      {"events that are no keys", {kNotAKey, kNotAKey, down(kKeyX, 'x')},
       KeyPress::kKey, 3},
      {"Ctrl+C handed over as a key",
       {down(kControl), down(kKeyC, 3), down(kKeyX, 'x')},
       KeyPress::kInterrupt, 2},
      {"the release of a Ctrl+C that was a signal",
       {up(kKeyC, 3), down(kKeyX, 'x')}, KeyPress::kKey, 2},
      {"a character in two halves, both waiting",
       {kFirstHalf, up(kPacket, 0xD83D), kSecondHalf, up(kPacket, 0xDE00)},
       KeyPress::kKey, 3},
      {"a character whose second half is still to come",
       {kFirstHalf, kLater, kSecondHalf}, KeyPress::kKey, 1},
      {"a first half followed by another key",
       {kFirstHalf, down(kKeyX, 'x')}, KeyPress::kKey, 1},
      {"a second half on its own is a press", {kSecondHalf}, KeyPress::kKey,
       1},
      {"a key typed after a wait", {kLater, down(kKeyX, 'x')}, KeyPress::kKey,
       1},
      {"no console", {}, KeyPress::kNone, 0},
      {"the console gone before a press", {down(kShift), up(kShift)},
       KeyPress::kNone, 2},
  };
  for (const Case& c : cases) {
    ScriptedEvents events(c.typed);
    EXPECT_EQ(takeKeyPress(events), c.press) << c.what;
    EXPECT_EQ(events.taken, c.taken) << c.what;
  }
}

TEST(TakeKeyPress, KeysTypedAheadEndOnePauseEach) {
  ScriptedEvents events({down(kUp), up(kUp), kFirstHalf, kSecondHalf,
                         down(kKeyX, 'x'), up(kKeyX, 'x')});
  EXPECT_EQ(takeKeyPress(events), KeyPress::kKey);
  EXPECT_EQ(events.taken, 1u);
  EXPECT_EQ(takeKeyPress(events), KeyPress::kKey);
  EXPECT_EQ(events.taken, 4u);
  EXPECT_EQ(takeKeyPress(events), KeyPress::kKey);
  EXPECT_EQ(events.taken, 5u);
  EXPECT_EQ(takeKeyPress(events), KeyPress::kNone);
}

}  // namespace
}  // namespace numora
