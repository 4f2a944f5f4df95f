#ifndef NUMORA_PLATFORM_KEY_PRESS_H_
#define NUMORA_PLATFORM_KEY_PRESS_H_

#include <cstdint>
#include <optional>

namespace numora {

// One event of a console's input, as the Windows console hands them over
// (ReadConsoleInputW): every key goes down and comes up again, and
// Shift, Ctrl and Alt are keys of their own. Events that are not keys
// (mouse, focus, window size) arrive as an event that is not `down`.
struct KeyEvent {
  bool down = false;         // the key went down (or repeats while held)
  uint16_t virtualKey = 0;   // which key, as a Windows virtual-key code
  char16_t character = 0;    // the UTF-16 unit it types; 0 when it types none
};

// The events of a console, in the order they came.
class KeyEvents {
 public:
  virtual ~KeyEvents() = default;
  // Waits for the next event and takes it; nothing when none can come
  // (the console is gone or failed).
  virtual std::optional<KeyEvent> next() = 0;
  // The next event if one is waiting, without taking it or waiting.
  virtual std::optional<KeyEvent> peek() = 0;
};

enum class KeyPress {
  kKey,        // one key press, all of its events taken
  kInterrupt,  // Ctrl+C, from a console that hands it over as a key
  kNone,       // no key can come: the console is gone or failed
};

// Waits for one key press and takes its events. A press counts once, on
// its way down: releases, the modifier and lock keys on their own and
// events that are not keys are passed over. Arrow and function keys type
// nothing but are presses. A character outside the Basic Multilingual
// Plane comes as two events, its surrogate halves; the second is taken
// with the first when it is already waiting. Events after the press stay
// for the next pause.
KeyPress takeKeyPress(KeyEvents& events);

}  // namespace numora

#endif  // NUMORA_PLATFORM_KEY_PRESS_H_
