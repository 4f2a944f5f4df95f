#include "draw/texts.h"

#include <string_view>

#ifndef NUMORA_VERSION
#error "NUMORA_VERSION must be set by the build"
#endif

namespace numora {
namespace {

// Option descriptions start in column 15, switch descriptions in column 7.
constexpr std::string_view kHelpLines[] = {
    "",
    "Numora has a number of different options and switches",
    "If specified several times the last value is used",
    "Options available:",
    "  -r<rounds>  Rounds of draws to make",
    "  -n<numDraw> Numbers in one draw",
    "  -l<low>     Low limit",
    "  -h<high>    High limit",
    "  -s<seed>    Seed for random sequence",
    "Switches available:",
    "  /s  Sorted order output",
    "  /p  Pause between rounds",
    "  /u  Unique numbers only",
    "  /c  Copyright notice display",
    "  /h  Help display",
    "  /?  Help display",
};

constexpr std::string_view kNoticeLines[] = {
    "",
    "Numora " NUMORA_VERSION
    " - free to use, copy and share, with no warranty of any kind.",
    "Copyright (c) 2026 the Numora developers",
};

// Blank lines and the last line of a text are flushed, so that each text
// shows at once even when the run goes on for long.
template <size_t N>
void writeText(OutputBuffer& out, const std::string_view (&lines)[N]) {
  for (size_t i = 0; i < N; ++i) {
    out.write(lines[i]);
    if (lines[i].empty() || i + 1 == N) {
      out.endLine();
    } else {
      out.newline();
    }
  }
}

}  // namespace

void writeHelp(OutputBuffer& out) { writeText(out, kHelpLines); }
void writeNotice(OutputBuffer& out) { writeText(out, kNoticeLines); }

void TextRequests::requestHelp() {
  if (!helpPending_) return;
  helpPending_ = false;
  writeHelp(out_);
}

void TextRequests::requestNotice() {
  if (!noticePending_) return;
  noticePending_ = false;
  writeNotice(out_);
}

}  // namespace numora
