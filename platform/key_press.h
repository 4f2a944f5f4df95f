#ifndef NUMORA_PLATFORM_KEY_PRESS_H_
#define NUMORA_PLATFORM_KEY_PRESS_H_

namespace numora {

// The bytes of key presses as a DOS-style console hands them over (the C
// runtime's _getch and _kbhit on Windows): one byte for most keys, two for
// an extended key such as an arrow or a function key.
class KeyBytes {
 public:
  virtual ~KeyBytes() = default;
  // Waits for the next byte and returns it (0 .. 255); -1 when none can
  // come.
  virtual int next() = 0;
  // Whether a byte is ready, the second byte of an extended key included,
  // so that next() would not wait.
  virtual bool ready() = 0;
};

enum class KeyPress {
  kKey,        // one key, all of its bytes taken
  kInterrupt,  // Ctrl+C, which a console in raw mode hands over as a byte
  kNone,       // no key can come: no console, or it failed
};

// Takes the bytes of one key press. An extended key's first byte is 0 or
// 224 and its second is ready at once; should a key of its own give 224 (a
// letter in some code pages), nothing is ready, and the next key is left
// for the next pause rather than taken as its second byte.
KeyPress takeKeyPress(KeyBytes& bytes);

}  // namespace numora

#endif  // NUMORA_PLATFORM_KEY_PRESS_H_
