#ifndef NUMORA_DRAW_NUMBER_LINES_H_
#define NUMORA_DRAW_NUMBER_LINES_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace numora {

// The output line of every number of a range within -32768 .. 32767, made
// on its first use and kept. Writing a drawn number then costs one 8-byte
// copy; formatting it afresh would run a digit loop whose branches the
// processor cannot predict for random numbers, and every wrong guess also
// throws away the work it had started on the next draw.
class NumberLines {
 public:
  // Bytes that put() stores, whatever the line's length.
  static constexpr size_t kPutSize = 8;

  NumberLines(int32_t low, int32_t size)
      : low_(low), lines_(static_cast<size_t>(size)) {}

  // Stores the line of number (low .. low+size-1) at out, followed by
  // bytes of no meaning up to kPutSize in all; returns the end of the line.
  char* put(int32_t number, char* out) {
    Line& line = lines_[static_cast<size_t>(number - low_)];
    if (line.size == 0) line = format(number);
    std::memcpy(out, &line, kPutSize);
    return out + line.size;
  }

 private:
  // "-32768\n" at the longest, with its length in the last byte; all zero
  // until the number is first written.
  struct alignas(kPutSize) Line {
    char text[kPutSize - 1];
    uint8_t size;
  };
  static_assert(sizeof(Line) == kPutSize);

  static Line format(int32_t number);

  int32_t low_;
  std::vector<Line> lines_;
};

}  // namespace numora

#endif  // NUMORA_DRAW_NUMBER_LINES_H_
