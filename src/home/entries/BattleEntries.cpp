/*
 * Opens the base search from level 3 and the manoeuvre choice from level 15, both behind
 * requireLevel().
 */
#include "home/BattleEntries.h"

#include "battle/ManoeuvreScene.h"
#include "home/entries/Departure.h"

namespace BattleEntries {

void toBattleScene(StartScene* scene) {
  if (requireLevel(scene, "征战", 3)) depart(scene, "正在搜索基地", SceneCode::TargetSelection);
}

void toManoeuvre(StartScene* scene) {
  if (requireLevel(scene, "演习", 15)) MyUtil::showManoeureSelectUI(30);
}

}  // namespace BattleEntries
