#pragma once

#include "engine/scene/Sprite.h"

class TQProgressBar;

// Small pictures of the player's figures.
namespace MyUtil {

// By ResourceType, with 8 and 9 the lottery coin; null for any other code. Power shows as the player's rank badge.
Sprite* getResourceIcon(int code);
// The same, with a plain icon for power.
Sprite* getHideResourceIcon(int code);

// A bar of 316 × 14 from a picture under "ui/": the current value in grey over the pulsing next one.
TQProgressBar* getUpdateBar(float nextFraction, float currentFraction, std::string_view picture);

// A vague word for a number of troops.
const char* getCountStrByCount(int count);

}  // namespace MyUtil
