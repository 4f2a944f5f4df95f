#ifndef NUMORA_DRAW_OUTPUT_BUFFER_H_
#define NUMORA_DRAW_OUTPUT_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "draw/byte_sink.h"

namespace numora {

// Standard output of the run: a large buffer emptied into a ByteSink when it
// fills and wherever the program flushes (blank lines, the ends of the
// texts, before a warning and at the end). After the first failed write it
// keeps the error and drops everything else, so a full disk or a closed
// pipe costs one failed call, not one per number.
class OutputBuffer {
 public:
  explicit OutputBuffer(ByteSink& sink) : sink_(sink) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void write(std::string_view text);
  // The number in plain decimal, '-' first when negative, then '\n'.
  void writeNumberLine(int32_t number) {
    if (kCapacity - used_ < kNumberLineMax) flush();
    used_ += formatNumberLine(number, buffer_ + used_);
  }
  void newline() { write("\n"); }
  // A newline that also empties the buffer: what the program calls an end
  // of line with flush.
  void endLine() {
    newline();
    flush();
  }
  void flush();

  // 0 while all output has reached the sink, else the errno value of the
  // first write that failed.
  int error() const { return error_; }

  // Writes number and '\n' at out; returns the count of characters written.
  static size_t formatNumberLine(int32_t number, char* out);

 private:
  static constexpr size_t kCapacity = 64 * 1024;  // a large write is cheap
  static constexpr size_t kNumberLineMax = 12;    // "-2147483648\n"

  ByteSink& sink_;
  int error_ = 0;
  size_t used_ = 0;
  char buffer_[kCapacity];
};

}  // namespace numora

#endif  // NUMORA_DRAW_OUTPUT_BUFFER_H_
