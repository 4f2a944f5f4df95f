#include <windows.h>
// After windows.h, which defines the types shellapi.h uses.
#include <shellapi.h>

#include "platform/utf8_arguments.h"

namespace numora {
namespace {

std::string toUtf8(const wchar_t* text) {
  // The size with the terminating NUL, which the string does not keep.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr,
                      nullptr);
  out.pop_back();
  return out;
}

}  // namespace

std::vector<std::string> utf8Arguments(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return {};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(toUtf8(words[i]));
  LocalFree(words);
  return arguments;
}

}  // namespace numora
