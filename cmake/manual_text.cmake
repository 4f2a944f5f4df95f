# Writes a manual page as plain text, for readers without man: groff's
# rendering for a plain terminal, with what the page sets in italics (the
# words that stand for a value, such as <rounds>) put in angle brackets,
# since plain text has no italics.
# Usage: cmake -D GROFF=<groff> -D PAGE=<page.1> -D OUTPUT=<file> -P manual_text.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT GROFF OR NOT PAGE OR NOT OUTPUT)
  message(FATAL_ERROR "manual_text.cmake needs GROFF, PAGE and OUTPUT")
endif()
# Plain ASCII, no hyphenation, a line short enough for the brackets; bold
# and everything else but underlining left plain (-b, -o), and underlining
# written the old way (-c), as "_", backspace, the character.
execute_process(
  COMMAND ${GROFF} -man -Tascii -rHY=0 -rLL=72n -P-cbo ${PAGE}
  OUTPUT_VARIABLE text
  ERROR_VARIABLE errors
  RESULT_VARIABLE failed)
if(failed OR NOT errors STREQUAL "")
  message(FATAL_ERROR "groff could not render ${PAGE}: ${errors}")
endif()

# Each run of underlined characters becomes <run>, from left to right.
string(ASCII 8 backspace)
set(underlined "(_${backspace}[^\n])+")
set(plain "")
while(TRUE)
  string(REGEX MATCH "${underlined}" run "${text}")
  if(run STREQUAL "")
    break()
  endif()
  # The leftmost match is also the first place the same text occurs.
  string(FIND "${text}" "${run}" at)
  string(LENGTH "${run}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${text}" 0 ${at} before)
  string(SUBSTRING "${text}" ${after} -1 text)
  string(REPLACE "_${backspace}" "" run "${run}")
  string(APPEND plain "${before}<${run}>")
endwhile()
string(APPEND plain "${text}")
if(plain MATCHES "${backspace}")
  message(FATAL_ERROR "${PAGE} renders with overstriking left over")
endif()

# Written whole under a temporary name and renamed, so that an interrupted
# build never leaves half a file that looks up to date.
file(WRITE "${OUTPUT}.tmp" "${plain}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
