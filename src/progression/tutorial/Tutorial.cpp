/*
 * Turns tutorial scripts into scenes. A script and a kind go to the factory, which yields a
 * creator holding the buildings, and `creatObj` then builds the matching scene from them. The
 * ready scene has no buildings and skips this path.
 */
#include "progression/Tutorial.h"

#include <algorithm>

#include "base/MyGameFactory.h"
#include "data/rules/Codes.h"
#include "engine/core/Log.h"
#include "framework/script/Creators.h"
#include "progression/tutorial/NewbieBattleScene.h"
#include "progression/tutorial/NewbieMovieScene.h"
#include "progression/tutorial/NewbieReadyScene.h"
#include "progression/tutorial/NewbieStartScene.h"

namespace {

template <class ScriptedScene>
class SceneCreator : public TQCreator {
 public:
  explicit SceneCreator(std::vector<BuildingBean> buildings) : buildings_(std::move(buildings)) {}

  Object* creatObj() override {
    // `NewbieStartScene` uses its headquarters without a check, so a script that lacks one is
    // refused here, with null and a log entry.
    if (std::ranges::count(buildings_, BuildingTag::kHeadquarters, &BuildingBean::tag) == 0) {
      logError("a tutorial script has no headquarters");
      return nullptr;
    }
    return ScriptedScene::create(buildings_);
  }

 private:
  std::vector<BuildingBean> buildings_;
};

using NewbieStartSceneCreator = SceneCreator<NewbieStartScene>;
using NewbieBattleSceneCreator = SceneCreator<NewbieBattleScene>;
using NewbieMoveSceneCreator = SceneCreator<NewbieMovieScene>;

}  // namespace

// An unknown kind gives null. A new scripted scene needs a case here and a constructor that takes
// the buildings.
TQCreator* Tutorial::createSceneCreator(int kind, std::vector<BuildingBean> buildings) {
  switch (kind) {
    case kHomeKind: return make<NewbieStartSceneCreator>(std::move(buildings));
    case kBattleKind: return make<NewbieBattleSceneCreator>(std::move(buildings));
    case kAirRaidKind: return make<NewbieMoveSceneCreator>(std::move(buildings));
    default: return nullptr;
  }
}

// Callers must be ready for null, which is what they get when the factory returns no creator.
Scene* Tutorial::createScriptedScene(const std::string& script, int kind) {
  TQCreator* creator = MyGameFactory::createCreatorbyJsonScriptFile(script, kind);
  return creator ? as<Scene>(creator->creatObj()) : nullptr;
}

Scene* Tutorial::createReadyScene() { return NewbieReadyScene::create(); }
