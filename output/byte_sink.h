#ifndef NUMORA_OUTPUT_BYTE_SINK_H_
#define NUMORA_OUTPUT_BYTE_SINK_H_

#include <cstddef>

namespace numora {

// Where finished output goes: a file descriptor in the program, a string in
// tests. Called once per flush, never per number.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of data; returns 0 on success or the errno value that stopped
  // it, in which case an unknown part of data may have been written.
  virtual int write(const char* data, size_t size) = 0;
  // Ends the output, once, after the last write. Returns 0 or the errno
  // value of a failure reported only now: some file systems tell of a write
  // that did not reach the disk at close.
  virtual int close() { return 0; }
};

}  // namespace numora

#endif  // NUMORA_OUTPUT_BYTE_SINK_H_
