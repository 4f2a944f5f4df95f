#ifndef NUMORA_DRAW_DRAW_SETTINGS_H_
#define NUMORA_DRAW_DRAW_SETTINGS_H_

#include <cstdint>
#include <optional>

namespace numora {

// The settings of one run, as the command line leaves them. The four counts
// and limits keep the low 16 bits of what was given; the run widens them to
// 32 bits with their sign before it does any arithmetic.
struct DrawSettings {
  int16_t rounds = 1;            // rounds of draws to make
  int16_t numDraw = 7;           // numbers drawn in each round
  int16_t low = 1;               // smallest number that can be drawn
  int16_t high = 34;             // largest number that can be drawn
  std::optional<int32_t> seed;   // absent: the run takes one from the clocks
  bool sorted = false;           // each round in ascending order
  bool pause = false;            // wait for a key between rounds
  bool unique = false;           // no number twice within one round
};

}  // namespace numora

#endif  // NUMORA_DRAW_DRAW_SETTINGS_H_
