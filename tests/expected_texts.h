#ifndef NUMORA_TESTS_EXPECTED_TEXTS_H_
#define NUMORA_TESTS_EXPECTED_TEXTS_H_

// The program's fixed texts as a user sees them, byte for byte.

#define NUMORA_EXPECTED_HELP              \
  "\n"                                    \
  "Numora has a number of different options and switches\n" \
  "If specified several times the last value is used\n"     \
  "Options available:\n"                  \
  "  -r<rounds>  Rounds of draws to make\n" \
  "  -n<numDraw> Numbers in one draw\n"   \
  "  -l<low>     Low limit\n"             \
  "  -h<high>    High limit\n"            \
  "  -s<seed>    Seed for random sequence\n" \
  "Switches available:\n"                 \
  "  /s  Sorted order output\n"           \
  "  /p  Pause between rounds\n"          \
  "  /u  Unique numbers only\n"           \
  "  /c  Copyright notice display\n"      \
  "  /h  Help display\n"                  \
  "  /?  Help display\n"

// NUMORA_EXPECTED_VERSION is the project's version, given by the build.
#define NUMORA_EXPECTED_NOTICE                                           \
  "\n"                                                                   \
  "Numora " NUMORA_EXPECTED_VERSION                                      \
  " - free to use, copy and share, with no warranty of any kind.\n"      \
  "Copyright (c) 2026 the Numora developers\n"

// Seed 1 with the defaults: 11 twice, since numbers may repeat.
#define NUMORA_EXPECTED_SEED1_DRAW "\n32\n21\n20\n11\n11\n4\n9\n"

// Seed 12345, three rounds of six unique sorted numbers from 1 to 49.
#define NUMORA_EXPECTED_THREE_ROUNDS \
  "\n"                               \
  "Drawing round number 1\n"         \
  "1\n5\n6\n15\n40\n44\n"            \
  "\n"                               \
  "Drawing round number 2\n"         \
  "3\n4\n11\n32\n34\n48\n"           \
  "\n"                               \
  "Drawing round number 3\n"         \
  "7\n11\n25\n31\n41\n47\n"

#endif  // NUMORA_TESTS_EXPECTED_TEXTS_H_
