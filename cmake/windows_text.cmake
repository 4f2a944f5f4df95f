# Writes a text file for Windows users: the input files one after the
# other, each line ending in CR LF, as Notepad and `type` expect.
# Usage: cmake -D OUTPUT=<file> -D "INPUTS=<file>|<file>..." -P windows_text.cmake
# (the inputs are separated by | rather than ;, so that the list passes
# through a build rule as one argument).
if(NOT OUTPUT OR NOT INPUTS)
  message(FATAL_ERROR "windows_text.cmake needs OUTPUT and INPUTS")
endif()
string(REPLACE "|" ";" inputs "${INPUTS}")
set(text "")
foreach(input IN LISTS inputs)
  file(READ "${input}" part)
  # Line ends as they are in the input, LF or CR LF, then all CR LF.
  string(REPLACE "\r\n" "\n" part "${part}")
  if(NOT part MATCHES "\n$")
    string(APPEND part "\n")
  endif()
  string(APPEND text "${part}")
endforeach()
string(REPLACE "\n" "\r\n" text "${text}")
# Written whole under a temporary name and renamed, so that an interrupted
# build never leaves half a file that looks up to date.
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
