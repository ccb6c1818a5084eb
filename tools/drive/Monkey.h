#pragma once

#include <cstdint>

class Stage;

// Plays at random: taps (mostly on what can be tapped), drags, pinches, typing, keys, the background and cut sockets.
// A game that ends itself is started again. It fails by a crash, by a missing asset, or by a loading screen that
// stays for a minute of game time.
void runMonkey(Stage& stage, int steps, uint64_t seed);
