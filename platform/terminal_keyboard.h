#ifndef NUMORA_PLATFORM_TERMINAL_KEYBOARD_H_
#define NUMORA_PLATFORM_TERMINAL_KEYBOARD_H_

#include "draw/keyboard.h"

namespace numora {

// The user's terminal as a one-key keyboard. It reads standard input when
// that is a terminal, else the controlling terminal, so that a pause works
// with input redirected; with no terminal at all it never waits.
//
// While it waits the terminal neither echoes nor waits for Enter, but keeps
// its signal keys. Its settings come back after the key, and also when a
// signal ends or stops the program during the wait; on SIGCONT, whatever
// stopped it, the wait takes the terminal again and goes on.
class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard() = default;
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  void waitForKey() override;

 private:
  // The descriptor to read, found on first use; -1 when there is none.
  int terminal();

  static constexpr int kNotLookedFor = -2;
  int fd_ = kNotLookedFor;
  bool ownsFd_ = false;  // opened here, so closed here
};

}  // namespace numora

#endif  // NUMORA_PLATFORM_TERMINAL_KEYBOARD_H_
