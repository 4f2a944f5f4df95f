#include "platform/key_press.h"

namespace numora {
namespace {

// What Ctrl+C types when the console does not turn it into a signal.
constexpr char16_t kCtrlC = 3;

// Windows virtual-key codes of the keys that change other keys or a lock
// state and are no presses of their own.
constexpr uint16_t kShift = 0x10;       // VK_SHIFT
constexpr uint16_t kControl = 0x11;     // VK_CONTROL
constexpr uint16_t kAlt = 0x12;         // VK_MENU
constexpr uint16_t kCapsLock = 0x14;    // VK_CAPITAL
constexpr uint16_t kLeftWin = 0x5B;     // VK_LWIN
constexpr uint16_t kRightWin = 0x5C;    // VK_RWIN
constexpr uint16_t kNumLock = 0x90;     // VK_NUMLOCK
constexpr uint16_t kScrollLock = 0x91;  // VK_SCROLL
// VK_LSHIFT .. VK_RMENU, the left and right variants of the first three.
constexpr uint16_t kFirstSided = 0xA0;
constexpr uint16_t kLastSided = 0xA5;

bool isModifierOrLock(uint16_t key) {
  switch (key) {
    case kShift:
    case kControl:
    case kAlt:
    case kCapsLock:
    case kLeftWin:
    case kRightWin:
    case kNumLock:
    case kScrollLock:
      return true;
    default:
      return key >= kFirstSided && key <= kLastSided;
  }
}

bool isPress(const KeyEvent& event) {
  return event.down && !isModifierOrLock(event.virtualKey);
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Takes the second half of a character whose first half was just taken,
// if it is waiting: the release of the first half and anything else that
// is no press may come between them.
void takeSecondHalf(KeyEvents& events) {
  for (;;) {
    const std::optional<KeyEvent> waiting = events.peek();
    if (!waiting) return;
    if (isPress(*waiting)) {
      if (isLowSurrogate(waiting->character)) events.next();
      return;
    }
    events.next();
  }
}

}  // namespace

KeyPress takeKeyPress(KeyEvents& events) {
  for (;;) {
    const std::optional<KeyEvent> event = events.next();
    if (!event) return KeyPress::kNone;
    if (!isPress(*event)) continue;
    if (event->character == kCtrlC) return KeyPress::kInterrupt;
    if (isHighSurrogate(event->character)) takeSecondHalf(events);
    return KeyPress::kKey;
  }
}

}  // namespace numora
