#include <memory>

#include "platform/console_keyboard.h"

namespace numora {
namespace {

// Under node there is no console to read a single key from without echo, as
// when the program runs with no terminal elsewhere: the pause does not wait.
// The page has its own pause, a button that the page's run waits for.
class NoKeyboard : public Keyboard {
 public:
  void waitForKey() override {}
};

}  // namespace

std::unique_ptr<Keyboard> consoleKeyboard() {
  return std::make_unique<NoKeyboard>();
}

}  // namespace numora
