#pragma once

#include "engine/scene/MenuItem.h"

class Sprite;
struct BaseInfoBean;

// How a list of targets shows one base.
namespace TargetCard {

inline constexpr Color kValueColor{246, 255, 0};

// A word for what the player can expect to loot there.
const char* getLootWord(const BaseInfoBean& base);
// The base as a small picture, which grows with its owner's level.
MenuItem* createIcon(const BaseInfoBean& base, MenuCallback onTap);
// Its owner, loot, record and shield.
MenuItem* getBaseInfoItem(const BaseInfoBean& base, MenuCallback onTap);

Node* createLevelDigits(const BaseInfoBean& base);
Sprite* createOnlineLamp();

}  // namespace TargetCard
