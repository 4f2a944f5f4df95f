#ifndef NUMORA_PLATFORM_TERMINAL_KEY_H_
#define NUMORA_PLATFORM_TERMINAL_KEY_H_

namespace numora {

// The bytes a terminal sends for the keys typed on it, taken one by one.
class TimedBytes {
 public:
  virtual ~TimedBytes() = default;
  // Waits at most timeoutMs (0 or more) for the next byte and returns it
  // (0 .. 255); -1 when none came in that time or none can come.
  virtual int next(int timeoutMs) = 0;
};

// How long the rest of a key may take to arrive after its first byte.
// Terminals send a whole sequence at once; over a slow link it may come in
// pieces, but a person cannot press two keys within this time.
constexpr int kSequenceGapMs = 50;

// Takes the rest of the key whose first byte was first, so that a key that
// arrives as several bytes counts once: an escape sequence (a cursor or
// function key, or Alt plus a key), or the continuation bytes of a UTF-8
// character. Each byte is waited for at most kSequenceGapMs, so this never
// waits long, whatever arrives or fails to.
void takeRestOfKey(unsigned char first, TimedBytes& bytes);

}  // namespace numora

#endif  // NUMORA_PLATFORM_TERMINAL_KEY_H_
