#include "platform/key_press.h"

#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace numora {
namespace {

// Bytes typed ahead, handed over one by one; -1 once they run out, as from
// a console that is gone.
class ScriptedBytes : public KeyBytes {
 public:
  explicit ScriptedBytes(std::vector<int> bytes) : bytes_(std::move(bytes)) {}
  int next() override { return taken < bytes_.size() ? bytes_[taken++] : -1; }
  bool ready() override { return taken < bytes_.size(); }
  size_t taken = 0;

 private:
  std::vector<int> bytes_;
};

struct Case {
  const char* what;
  std::vector<int> typed;
  KeyPress press;
  size_t taken;  // bytes the press used; the rest is for the next pause
};

TEST(TakeKeyPress, TakesExactlyTheBytesOfOneKey) {
  const Case cases[] = {
      {"a letter", {'a', 'b'}, KeyPress::kKey, 1},
      {"Enter", {'\r'}, KeyPress::kKey, 1},
      {"F1, an extended key of the first kind", {0, 59, 'x'}, KeyPress::kKey, 2},
      {"Up, an extended key of the second kind", {224, 72, 'x'},
       KeyPress::kKey, 2},
      {"a 224 with nothing behind it is a key of its own", {224},
       KeyPress::kKey, 1},
      {"Ctrl+C handed over as a byte", {3, 'a'}, KeyPress::kInterrupt, 1},
      {"no console", {}, KeyPress::kNone, 0},
      // An extended key whose second byte is 3 is not Ctrl+C.
      {"extended key with scan code 3", {0, 3}, KeyPress::kKey, 2},
  };
  for (const Case& c : cases) {
    ScriptedBytes bytes(c.typed);
    EXPECT_EQ(takeKeyPress(bytes), c.press) << c.what;
    EXPECT_EQ(bytes.taken, c.taken) << c.what;
  }
}

TEST(TakeKeyPress, TwoExtendedKeysTypedAheadAreTwoPresses) {
  ScriptedBytes bytes({224, 80, 0, 68});
  EXPECT_EQ(takeKeyPress(bytes), KeyPress::kKey);
  EXPECT_EQ(bytes.taken, 2u);
  EXPECT_EQ(takeKeyPress(bytes), KeyPress::kKey);
  EXPECT_EQ(bytes.taken, 4u);
  EXPECT_EQ(takeKeyPress(bytes), KeyPress::kNone);
}

}  // namespace
}  // namespace numora
