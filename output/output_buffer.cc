#include "output/output_buffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace numora {

void OutputBuffer::write(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kCapacity) flush();
    const size_t n = std::min(text.size(), kCapacity - used_);
    std::memcpy(buffer_.get() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void OutputBuffer::flush() {
  if (used_ != 0 && error_ == 0) error_ = sink_.write(buffer_.get(), used_);
  used_ = 0;
}

void OutputBuffer::close() {
  if (closed_) return;
  closed_ = true;
  flush();
  // Closed even after a failed write; the first error is the one to report.
  const int closeError = sink_.close();
  if (error_ == 0) error_ = closeError;
}

bool closeOutput(OutputBuffer& out, std::string_view program, ByteSink& err) {
  out.close();
  const int error = out.error();
  if (error == 0) return true;
  if (error != EPIPE) {
    std::string line(program);
    line.append(": write error: ").append(std::strerror(error)).push_back('\n');
    // Nowhere is left to report a failure to write to standard error.
    (void)err.write(line.data(), line.size());
  }
  return false;
}

}  // namespace numora
