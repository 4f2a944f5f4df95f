#include "platform/key_press.h"

namespace numora {
namespace {

// First bytes of an extended key: 0 for the keys of the original PC
// keyboard, 224 for the arrow and editing keys added later.
constexpr int kExtendedPrefix = 0;
constexpr int kExtendedPrefixNew = 224;
// What Ctrl+C gives when the console does not treat it as a signal.
constexpr int kCtrlC = 3;

}  // namespace

KeyPress takeKeyPress(KeyBytes& bytes) {
  const int first = bytes.next();
  if (first < 0) return KeyPress::kNone;
  if (first == kCtrlC) return KeyPress::kInterrupt;
  // The scan code of an extended key is ready as soon as its first byte
  // has been taken; waiting for it would take the next key instead.
  const bool extended = first == kExtendedPrefix || first == kExtendedPrefixNew;
  if (extended && bytes.ready()) bytes.next();
  return KeyPress::kKey;
}

}  // namespace numora
