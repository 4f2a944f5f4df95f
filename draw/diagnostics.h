#ifndef NUMORA_DRAW_DIAGNOSTICS_H_
#define NUMORA_DRAW_DIAGNOSTICS_H_

#include <string_view>

#include "output/byte_sink.h"
#include "output/output_buffer.h"

namespace numora {

// Standard error of the run. Every line empties standard output first, so a
// console that shows both streams shows them in the program's order, and
// goes out in one write, unbuffered.
class Diagnostics {
 public:
  Diagnostics(OutputBuffer& out, ByteSink& err) : out_(out), err_(err) {}

  // Writes the pieces, joined, as one line.
  void line(std::string_view a, std::string_view b = {},
            std::string_view c = {});

 private:
  OutputBuffer& out_;
  ByteSink& err_;
};

}  // namespace numora

#endif  // NUMORA_DRAW_DIAGNOSTICS_H_
