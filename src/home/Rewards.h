#pragma once

#include <vector>

class ReplyRoutes;
class StartScene;
class TQListView;
struct RewardBean;

// The reward box.
namespace Rewards {

void toDisplayRewardBox(StartScene* scene);
void toDisplayRewardCallBack(StartScene* scene, const std::vector<RewardBean>& rewards);
// The list of the open reward window, or null. Each row's user data is its reward's id.
TQListView* findRewardList(StartScene* scene);
// Takes a row off that list; with the last one the window closes and the box goes.
void removeRewardRow(StartScene* scene, int rewardId);

void addRoutes(ReplyRoutes& routes);

}  // namespace Rewards
