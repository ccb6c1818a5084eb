#include "home/BattleEntries.h"

#include "engine/core/Log.h"
#include "home/entries/Departure.h"

namespace BattleEntries {

void toBattleScene(StartScene* scene) {
  if (requireLevel(scene, "征战", 3)) depart(scene, "正在搜索基地", SceneCode::TargetSelection);
}

void toManoeuvre(StartScene* scene) {
  if (requireLevel(scene, "演习", 15)) unbuilt("MyUtil::showManoeureSelectUI(30)");
}

}  // namespace BattleEntries
