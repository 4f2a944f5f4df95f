#include "draw/diagnostics.h"

#include <string>

namespace numora {

void Diagnostics::line(std::string_view a, std::string_view b,
                       std::string_view c) {
  out_.flush();
  std::string text;
  text.reserve(a.size() + b.size() + c.size() + 1);
  text.append(a).append(b).append(c).push_back('\n');
  // Nowhere is left to report a failure to write to standard error.
  (void)err_.write(text.data(), text.size());
}

}  // namespace numora
