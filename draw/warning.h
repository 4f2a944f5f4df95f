#ifndef NUMORA_DRAW_WARNING_H_
#define NUMORA_DRAW_WARNING_H_

namespace numora {

// The warnings of a run's plan: the repairs of its settings, and a seed
// that makes every number the same. Each is one line on standard error
// (warningText in draw/texts.h).
enum class Warning {
  kRoundsNegative,     // -r below 0: its absolute value is used
  kNumDrawNegative,    // -n below 0: likewise
  kLimitsSwapped,      // -l above -h: the two are exchanged
  kUniqueBeyondRange,  // /u with more numbers than the range holds
  kStuckSeed,          // a seed that draws only the low limit, kept as given
};

}  // namespace numora

#endif  // NUMORA_DRAW_WARNING_H_
