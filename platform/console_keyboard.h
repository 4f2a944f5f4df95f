#ifndef NUMORA_PLATFORM_CONSOLE_KEYBOARD_H_
#define NUMORA_PLATFORM_CONSOLE_KEYBOARD_H_

#include <memory>

#include "draw/keyboard.h"

namespace numora {

// The keyboard of the user's console or terminal, for the pause between
// rounds. It reads the console even when standard input is redirected, so
// that `numora /p -r3 < file` still pauses; where there is no console at
// all it never waits. The key is not shown, a key that arrives as several
// bytes counts once, and the interrupt key ends the program as it does
// outside the pause. Each platform defines it in its own file.
std::unique_ptr<Keyboard> consoleKeyboard();

}  // namespace numora

#endif  // NUMORA_PLATFORM_CONSOLE_KEYBOARD_H_
