#pragma once

#include <string_view>

#include "engine/core/Callback.h"

class MyBattleMap;

// Makes a gift leap from the fallen headquarters and follows it with the view. False, with nothing done, when there is
// no such picture or no headquarters.
bool popVictoryGift(MyBattleMap& map, std::string_view picture, Callback onTap);
