#ifndef NUMORA_DRAW_KEYBOARD_H_
#define NUMORA_DRAW_KEYBOARD_H_

namespace numora {

// The pause between rounds: waits until the user presses one key. A key that
// arrives as several bytes counts once; the key is not shown. Where there is
// no keyboard to read, it returns at once.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual void waitForKey() = 0;
};

}  // namespace numora

#endif  // NUMORA_DRAW_KEYBOARD_H_
