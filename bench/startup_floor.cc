// A program that does nothing but is linked, as numora is, against the
// shared C++ runtime: its start-up is the floor that loading and relocating
// that library puts under numora's.
#include <cstddef>
#include <vector>

int main(int argc, char**) {
  const std::vector<int> args(static_cast<std::size_t>(argc));
  return static_cast<int>(args.size()) > 100 ? 1 : 0;
}
