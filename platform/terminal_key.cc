#include "platform/terminal_key.h"

namespace numora {
namespace {

constexpr unsigned char kEscape = 0x1B;
// An escape sequence longer than this is not a key any terminal sends.
constexpr int kMaxSequenceBytes = 32;

// Takes the continuation bytes of a UTF-8 character: one after a lead byte
// from 0xC0, two from 0xE0, three from 0xF0.
void takeUtf8Continuation(unsigned char lead, TimedBytes& bytes) {
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  for (int i = 0; i < more && bytes.next(kSequenceGapMs) >= 0; ++i) {
  }
}

// Takes the rest of a key whose first byte was ESC: a CSI sequence
// (ESC [ ... final byte), an SS3 sequence (ESC O x), or Alt plus a key. A
// lone ESC is the Escape key itself.
void takeEscapeSequence(TimedBytes& bytes) {
  const int second = bytes.next(kSequenceGapMs);
  if (second < 0) return;
  if (second == 'O') {
    bytes.next(kSequenceGapMs);
    return;
  }
  if (second >= 0xC0) {  // Alt plus a character of several bytes
    takeUtf8Continuation(static_cast<unsigned char>(second), bytes);
    return;
  }
  if (second != '[') return;
  // Parameters and intermediates up to the final byte, 0x40 to 0x7E. The
  // Linux console sends its function keys as ESC [ [ letter, so a '[' right
  // after the first is not final.
  for (int i = 0; i < kMaxSequenceBytes; ++i) {
    const int b = bytes.next(kSequenceGapMs);
    if (b < 0) return;
    if (b >= 0x40 && b <= 0x7E && !(i == 0 && b == '[')) return;
  }
}

}  // namespace

void takeRestOfKey(unsigned char first, TimedBytes& bytes) {
  if (first == kEscape) {
    takeEscapeSequence(bytes);
  } else {
    takeUtf8Continuation(first, bytes);
  }
}

}  // namespace numora
