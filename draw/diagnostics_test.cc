#include "draw/diagnostics.h"

#include <string>

#include <gtest/gtest.h>

#include "output/output_buffer.h"

namespace numora {
namespace {

// One stream of a console that shows both: every write lands in the shared
// screen in the order the writes were made.
class ConsoleStream : public ByteSink {
 public:
  explicit ConsoleStream(std::string& screen) : screen_(screen) {}
  int write(const char* data, size_t size) override {
    ++writes;
    screen_.append(data, size);
    return 0;
  }
  int writes = 0;

 private:
  std::string& screen_;
};

// Output still in the buffer, with no flush of its own before the line:
// only the line's flush of standard output keeps the screen in order.
TEST(Diagnostics, ShowsStandardOutputWrittenBeforeTheLineFirst) {
  std::string screen;
  ConsoleStream out(screen), err(screen);
  OutputBuffer buffer(out);
  Diagnostics diagnostics(buffer, err);
  buffer.write("32\n21\n");
  diagnostics.line("Number of draws", " was negative", ".");
  buffer.write("20\n");
  buffer.flush();
  EXPECT_EQ(screen, "32\n21\nNumber of draws was negative.\n20\n");
  EXPECT_EQ(err.writes, 1);  // the pieces go out as one line, at once
}

}  // namespace
}  // namespace numora
