#pragma once

#include <string>

class Sprite;

// A troop type's portrait, from the sheet of that name, with a count and a level. A negative figure is one that the
// player may not know yet, and 0 shows nothing.
Sprite* createTroopTile(const std::string& portrait, int count, int level);
