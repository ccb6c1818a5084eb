#pragma once

class StartScene;

// The army list, where troop types are looked at, unlocked and strengthened.
namespace Army {

void toArmyCallBackSimple(StartScene* scene);

}  // namespace Army
