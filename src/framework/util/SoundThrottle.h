#pragma once

#include <cstdint>
#include <string_view>

// Keeps a crowd of one sound from drowning the rest. Weights are powers of ten, and each is one decimal digit of a
// counter: a sound of that weight plays while its digit is 0, and then not again until the counter is cleared.
class SoundThrottle {
 public:
  // Plays a file under "sounds/".
  void play(std::string_view name, int weight);
  void clear() { counter_ = 0; }

 private:
  int64_t counter_ = 0;
};
