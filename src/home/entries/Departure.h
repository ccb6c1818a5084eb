#pragma once

#include <string_view>

#include "shell/TransitonScene.h"

class StartScene;

// The steps that the entries have in common.
namespace BattleEntries {

// Below the level it tells the player so, and gives false.
bool requireLevel(StartScene* scene, std::string_view feature, int level);
// Clicks, shows the wait layer and leaves for the SceneCode.
void depart(StartScene* scene, std::string_view waitText, int code, TransitonScene::Payload payload = {});

}  // namespace BattleEntries
