#ifndef NUMORA_TOOLS_TOOL_ARGUMENTS_H_
#define NUMORA_TOOLS_TOOL_ARGUMENTS_H_

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <system_error>

namespace numora {

// Exit status of a developer tool for a missing, malformed or out-of-range
// argument, after its usage line.
inline constexpr int kUsageStatus = 2;

// The command line of a developer tool, read from left to right: options in
// front, then the operands in order. The first argument that is missing,
// malformed or out of range marks the whole line bad; every read after it
// fails too, and returns a value that is still safe to compute with, so a
// tool reads all it expects and checks accepted() once, before any work.
class ToolArguments {
 public:
  ToolArguments(int argc, const char* const* argv)
      : next_(argv + (argc > 0 ? 1 : 0)), end_(argv + (argc > 0 ? argc : 0)) {}

  // Takes the next argument if it is exactly `name`.
  bool option(std::string_view name) {
    if (!more() || *next_ != name) return false;
    ++next_;
    return true;
  }

  // Whether an argument is left: for an optional last operand.
  bool more() const { return accepted_ && next_ != end_; }

  // The next argument as it is; "" when there is none.
  std::string_view text() {
    if (!more()) return reject();
    return *next_++;
  }

  // The position in `words` of the next argument, which must be one of
  // them; 0 when it is not.
  int choice(std::initializer_list<std::string_view> words) {
    const std::string_view word = text();
    int position = 0;
    for (std::string_view candidate : words) {
      if (accepted_ && candidate == word) return position;
      ++position;
    }
    reject();
    return 0;
  }

  // The next argument as a whole number from lowest to highest: plain
  // decimal digits, with a '-' in front only for a signed type, nothing
  // else (no blanks, no '+', no base prefix). lowest when it is not.
  template <typename Integer>
  Integer whole(Integer lowest = std::numeric_limits<Integer>::min(),
                Integer highest = std::numeric_limits<Integer>::max()) {
    const std::string_view digits = text();
    Integer value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end ||
        value < lowest || value > highest) {
      reject();
      return lowest;
    }
    return value;
  }

  // Marks the line bad unless `holds`: for a rule that ties arguments
  // together.
  void require(bool holds) {
    if (!holds) reject();
  }

  // True when every read succeeded, every rule held and no argument is
  // left over.
  bool accepted() const { return accepted_ && next_ == end_; }

 private:
  std::string_view reject() {
    accepted_ = false;
    return {};
  }

  const char* const* next_;
  const char* const* end_;
  bool accepted_ = true;
};

// Writes usage to standard error and returns kUsageStatus, for
// `return usageError(kUsage);` in a tool's main.
inline int usageError(const char* usage) {
  std::fputs(usage, stderr);
  return kUsageStatus;
}

}  // namespace numora

#endif  // NUMORA_TOOLS_TOOL_ARGUMENTS_H_
