#pragma once

#include <string_view>

#include "engine/scene/MenuItem.h"
#include "shell/TransitonScene.h"

class StartScene;

// The steps that the entries have in common.
namespace BattleEntries {

// For the column of side buttons, with the icon fitted into a square.
MenuItem* createEntryButton(std::string_view icon, float iconSide, MenuCallback onTap);
// Below the level it tells the player so, and gives false.
bool requireLevel(StartScene* scene, std::string_view feature, int level);
// Clicks, shows the wait layer and leaves for the SceneCode.
void depart(StartScene* scene, std::string_view waitText, int code, TransitonScene::Payload payload = {});

}  // namespace BattleEntries
