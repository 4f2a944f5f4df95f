#ifndef NUMORA_FUZZ_ARGUMENT_LIST_H_
#define NUMORA_FUZZ_ARGUMENT_LIST_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace numora {

// A fuzz input read as a command line: the arguments follow one another,
// each ended by a NUL byte (the last one's NUL may be left off). So "" is no
// argument at all, "\0" one empty argument, and "-s1\0/u" two arguments.
class ArgumentList {
 public:
  ArgumentList(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
      if (i == size ? i > start : text[i] == '\0') {
        strings_.emplace_back(text + start, i - start);
        start = i + 1;
      }
    }
    pointers_.push_back("numora");
    for (const std::string& s : strings_) pointers_.push_back(s.c_str());
    pointers_.push_back(nullptr);  // argv[argc] is null, as in main
  }
  ArgumentList(const ArgumentList&) = delete;
  ArgumentList& operator=(const ArgumentList&) = delete;

  int argc() const { return static_cast<int>(pointers_.size()) - 1; }
  const char* const* argv() const { return pointers_.data(); }

 private:
  std::vector<std::string> strings_;
  std::vector<const char*> pointers_;
};

}  // namespace numora

#endif  // NUMORA_FUZZ_ARGUMENT_LIST_H_
