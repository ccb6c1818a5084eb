#pragma once

#include <cstdint>

class Stage;

// Plays at random: taps (mostly on what can be tapped), drags, pinches, typing, keys, the background and cut sockets.
// A game that ends itself is started again. It fails only by a crash, or by a missing asset.
void runMonkey(Stage& stage, int steps, uint64_t seed);
