#ifndef NUMORA_OUTPUT_OUTPUT_BUFFER_H_
#define NUMORA_OUTPUT_OUTPUT_BUFFER_H_

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "output/byte_sink.h"

namespace numora {

// Standard output of the run: a large buffer emptied into a ByteSink when it
// fills and wherever the program flushes (blank lines, the ends of the
// texts, before a warning and at the end). After the first failed write it
// keeps the error and drops everything else, so a full disk or a closed
// pipe costs one failed call, not one per number.
class OutputBuffer {
 public:
  // Room for the longest line of one number, "-2147483648\n".
  static constexpr size_t kNumberLineMax = 12;

  // Allocates the buffer; throws std::bad_alloc when there is no room.
  explicit OutputBuffer(ByteSink& sink)
      : sink_(sink),
        buffer_(new char[kCapacity]) {}  // left uninitialised: only written
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void write(std::string_view text);
  // The number in plain decimal, '-' first when negative, then '\n'.
  void writeNumberLine(int32_t number) {
    writeLines(1, [number](char* out) {
      return out + formatNumberLine(number, out);
    });
  }
  // count lines, each stored by writeLine(out), which may use
  // kNumberLineMax bytes at out and returns the end of its line. The loop
  // keeps its position in a register and checks for room once per batch of
  // lines, not once per line.
  template <typename WriteLine>
  void writeLines(size_t count, WriteLine writeLine);
  void newline() { write("\n"); }
  // A newline that also empties the buffer: what the program calls an end
  // of line with flush.
  void endLine() {
    newline();
    flush();
  }
  void flush();
  // Flushes, then closes the sink, once however often it is called;
  // nothing may be written afterwards.
  void close();

  // 0 while all output has reached the sink, else the errno value of the
  // first write (or the close) that failed.
  int error() const { return error_; }

  // Writes number and '\n' at out; returns the count of characters written.
  static size_t formatNumberLine(int32_t number, char* out) {
    char* end = std::to_chars(out, out + kNumberLineMax, number).ptr;
    *end++ = '\n';
    return static_cast<size_t>(end - out);
  }

 private:
  static constexpr size_t kCapacity = 64 * 1024;  // a large write is cheap

  ByteSink& sink_;
  int error_ = 0;
  bool closed_ = false;
  size_t used_ = 0;
  // On the heap: the run must also work with a stack of a few KiB.
  std::unique_ptr<char[]> buffer_;
};

// The end of a program's standard output, the same in every program:
// closes out, and when some of it was lost writes the line
// "PROGRAM: write error: REASON" on err. A reader that went away (EPIPE)
// is no news to the user, as with other filters, and gets no line. Returns
// whether all of the output reached its reader; the program then exits
// with status 1 if not.
bool closeOutput(OutputBuffer& out, std::string_view program, ByteSink& err);

template <typename WriteLine>
void OutputBuffer::writeLines(size_t count, WriteLine writeLine) {
  while (count > 0) {
    size_t room = (kCapacity - used_) / kNumberLineMax;  // lines that fit
    if (room == 0) {
      flush();
      room = kCapacity / kNumberLineMax;
    }
    const size_t batch = count < room ? count : room;
    // A local pointer: were the position kept in used_, every character
    // stored could alias it and force a reload.
    char* const start = buffer_.get();
    char* out = start + used_;
    for (size_t i = 0; i < batch; ++i) out = writeLine(out);
    used_ = static_cast<size_t>(out - start);
    count -= batch;
  }
}

}  // namespace numora

#endif  // NUMORA_OUTPUT_OUTPUT_BUFFER_H_
