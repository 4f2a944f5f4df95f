#ifndef NUMORA_PLATFORM_FD_SINK_H_
#define NUMORA_PLATFORM_FD_SINK_H_

#include "draw/byte_sink.h"

namespace numora {

// Writes to an open file descriptor with write(2), retrying short writes and
// interrupted calls. A descriptor in non-blocking mode is waited for with
// poll(2) whenever it is full, so all output arrives there as well.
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
