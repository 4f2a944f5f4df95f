#ifndef NUMORA_FUZZ_CAPTURE_H_
#define NUMORA_FUZZ_CAPTURE_H_

#include "draw/keyboard.h"
#include "output/byte_sink.h"
#include "tests/string_sink.h"

namespace numora {

// Drops everything written.
class DiscardSink : public ByteSink {
 public:
  int write(const char*, size_t) override { return 0; }
};

// A pause that never waits, so that no input can stall the fuzzer; it
// counts how often the run asked for it.
class CountingKeyboard : public Keyboard {
 public:
  void waitForKey() override { ++waits; }
  long waits = 0;
};

}  // namespace numora

#endif  // NUMORA_FUZZ_CAPTURE_H_
