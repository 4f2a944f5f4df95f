/*
 * Builds one NumberLines table entry with the same formatter OutputBuffer uses, so table lines
 * match lines formatted afresh.
 */
#include "draw/number_lines.h"

#include "output/output_buffer.h"

namespace numora {

NumberLines::Line NumberLines::format(int32_t number) {
  char text[OutputBuffer::kNumberLineMax];
  const size_t size = OutputBuffer::formatNumberLine(number, text);
  Line line{};
  std::memcpy(line.text, text, size);
  line.size = static_cast<uint8_t>(size);
  return line;
}

}  // namespace numora
