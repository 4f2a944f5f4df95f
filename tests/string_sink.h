#ifndef NUMORA_TESTS_STRING_SINK_H_
#define NUMORA_TESTS_STRING_SINK_H_

#include <string>

#include "output/byte_sink.h"

namespace numora {

// Keeps everything written, for tests that run code in process.
class StringSink : public ByteSink {
 public:
  int write(const char* data, size_t size) override {
    text.append(data, size);
    return 0;
  }
  std::string text;
};

}  // namespace numora

#endif  // NUMORA_TESTS_STRING_SINK_H_
