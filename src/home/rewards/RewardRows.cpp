/*
 * Finds the open reward list through the scene's tags and takes one row off it, closing the window
 * together with the box when the list would be left empty.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/TQListView.h"
#include "home/Rewards.h"
#include "home/StartScene.h"

namespace Rewards {

TQListView* findRewardList(StartScene* scene) {
  const Node* panel = scene->getChildByTag(HomeTag::kBottomPanel);
  return panel ? panel->getChildByTag<TQListView>(HomeTag::kRewardList) : nullptr;
}

void removeRewardRow(StartScene* scene, int rewardId) {
  TQListView* list = findRewardList(scene);
  if (!list) return;
  // The last row is not removed by itself: the whole window shrinks away with it.
  if (list->getChildCount() < 2) {
    list->getParent()->runAction(act::sequence({act::scaleTo(0.3F, 0.6F), TQRemoveFromParentsAction::create()}));
    scene->removeChildByTag(HomeTag::kRewardBox);
    return;
  }
  const auto& rows = list->getChildren();
  // Matches the id that each row stored as its user data.
  const auto row = std::ranges::find(rows, rewardId, [](const Node* each) { return each->getUserData(); });
  if (row != rows.end()) list->removeChildAction(*row);
}

}  // namespace Rewards
