#ifndef NUMORA_RANDOM_UNIFORM_GENERATOR_H_
#define NUMORA_RANDOM_UNIFORM_GENERATOR_H_

#include <cstdint>

#include "random/rounded_product.h"
#include "random/shuffled_minimal_standard.h"

namespace numora {

class UniformGenerator;

// An algorithm for the generator's slot: advances the generator's state and
// returns the next deviate in [0, 1). It reads and writes the state and
// nothing else of the object; any table it keeps is program-wide.
using DeviateFunction = double (*)(UniformGenerator&);

// The default algorithm (algorithms.h).
double shuffledMinimalStandard(UniformGenerator& generator);

// Uniform deviates in [0, 1), scaled to whole numbers on request.
// One object type serves several published generators through `algorithm`.
// Not thread-safe: the algorithms' shuffle tables are shared by all objects.
class UniformGenerator {
 public:
  // Installs shuffledMinimalStandard and seeds from the clocks, so that an
  // object that is never reseeded still differs from run to run.
  UniformGenerator();
  // Same, with another algorithm in the slot.
  explicit UniformGenerator(DeviateFunction algorithm);

  // Starts the sequence again. The state becomes -|seed| (seed itself when
  // it is not positive), so it is never positive afterwards and the next
  // advance of a shuffled algorithm rebuilds its table. Seeds s and -s give
  // the same sequence; a multiple of 2^31-1 gives 0.0 for ever.
  void reseed(int32_t seed);

  // Produces the next deviate into value(); returns *this for chaining.
  UniformGenerator& advance() {
    // Counts wrap instead of overflowing: a long unique run can make more
    // than 2^31 calls.
    draws_ = static_cast<int32_t>(static_cast<uint32_t>(draws_) + 1u);
    // The default algorithm is stepped here, inline, rather than called
    // through the slot: compiled to WebAssembly, the call through a pointer
    // and the callee's frame took a quarter of each draw's instructions.
    // Both ways run the same step, so the deviate is the same.
    value_ = algorithm_ == shuffledMinimalStandard
                 ? shuffledMinimalStandardStep(state_)
                 : algorithm_(*this);
    return *this;
  }

  // n * value(), rounded to double, then truncated toward zero. For n >= 1
  // the result lies in 0 .. n-1; for every n it fits in 32 bits because
  // value() < 1.
  int32_t scaleToInt(int32_t n) const {
    return static_cast<int32_t>(roundedProduct(n, value_));
  }
  double scaleReal(double x) const { return roundedProduct(x, value_); }

  double value() const { return value_; }
  int32_t seed() const { return seed_; }
  int32_t draws() const { return draws_; }

  DeviateFunction algorithm() const { return algorithm_; }
  void setAlgorithm(DeviateFunction algorithm) { algorithm_ = algorithm; }

  // For the algorithms only.
  int32_t state() const { return state_; }
  void setState(int32_t state) { state_ = state; }

 private:
  double value_ = 0.0;          // last deviate produced by advance()
  DeviateFunction algorithm_;   // advances state_, returns the deviate
  int32_t state_ = 0;           // the algorithm's integer state
  int32_t seed_ = 0;            // last argument of reseed(), unchanged
  int32_t draws_ = 0;           // advance() calls since the last reseed()
};

}  // namespace numora

#endif  // NUMORA_RANDOM_UNIFORM_GENERATOR_H_
