#ifndef NUMORA_PLATFORM_FD_SINK_H_
#define NUMORA_PLATFORM_FD_SINK_H_

#include "output/byte_sink.h"

namespace numora {

// Writes to an open file descriptor: write(2) on POSIX systems, retrying
// short writes and interrupted calls, and waiting with poll(2) whenever a
// non-blocking descriptor is full; the C runtime's _write on Windows, where
// the descriptor's text mode turns each LF into CR LF.
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  int write(const char* data, size_t size) override;
  // Closes the descriptor. An interrupted close is not retried: Linux
  // releases the descriptor even then, so a second close could only fail.
  int close() override;

 private:
  int fd_;
};

}  // namespace numora

#endif  // NUMORA_PLATFORM_FD_SINK_H_
