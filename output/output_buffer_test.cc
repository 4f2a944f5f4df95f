/*
 * Tests OutputBuffer against LimitedSink, a sink that records what it accepts and counts its
 * calls. The tests cover number formatting at the int32_t extremes, byte order across many fills
 * of the buffer, and that after a failed write the first error stays and no further call reaches
 * the sink.
 */
#include "output/output_buffer.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

namespace numora {
namespace {

// Accepts the first `capacity` bytes, then fails every call with `error`.
class LimitedSink : public ByteSink {
 public:
  LimitedSink(size_t capacity, int error) : capacity_(capacity), error_(error) {}
  int write(const char* data, size_t size) override {
    ++calls;
    // A write that would pass the capacity is refused whole, with nothing appended, but it is
    // still counted in calls.
    if (text.size() + size > capacity_) return error_;
    text.append(data, size);
    return 0;
  }
  std::string text;
  int calls = 0;

 private:
  size_t capacity_;
  int error_;
};

TEST(OutputBuffer, FormatsNumbersInPlainDecimal) {
  LimitedSink sink(SIZE_MAX, 0);
  OutputBuffer out(sink);
  for (int32_t n : {0, 7, -1, 32767, -32768, 65536, INT32_MAX, INT32_MIN}) {
    out.writeNumberLine(n);
  }
  out.flush();
  EXPECT_EQ(sink.text,
            "0\n7\n-1\n32767\n-32768\n65536\n2147483647\n-2147483648\n");
}

TEST(OutputBuffer, KeepsOrderAcrossManyFillsOfTheBuffer) {
  LimitedSink sink(SIZE_MAX, 0);
  OutputBuffer out(sink);
  std::string expected;
  for (int32_t n = -100000; n < 100000; ++n) {
    out.writeNumberLine(n);
    expected += std::to_string(n) + '\n';
    if (n % 1000 == 0) {
      // Two hundred times, a text longer than the 64 KiB buffer forces write to flush in the
      // middle of it.
      const std::string text(70000, 'x');  // longer than the buffer
      out.write(text);
      expected += text;
    }
  }
  out.flush();
  EXPECT_EQ(sink.text, expected);
  EXPECT_EQ(out.error(), 0);
}

TEST(OutputBuffer, KeepsTheFirstErrorAndStopsWriting) {
  // With capacity 3, "ab\n" fits exactly through endLine's flush. Flushing "more" then fails with
  // ENOSPC, and 200000 number lines, well past one buffer, must not call the sink again.
  LimitedSink sink(3, ENOSPC);
  OutputBuffer out(sink);
  out.write("ab");
  out.endLine();
  EXPECT_EQ(out.error(), 0);
  out.write("more");
  out.flush();
  EXPECT_EQ(out.error(), ENOSPC);
  const int callsAtError = sink.calls;
  for (int i = 0; i < 200000; ++i) out.writeNumberLine(i);
  out.flush();
  EXPECT_EQ(out.error(), ENOSPC);
  EXPECT_EQ(sink.calls, callsAtError);
  EXPECT_EQ(sink.text, "ab\n");
}

}  // namespace
}  // namespace numora
