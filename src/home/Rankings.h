#pragma once

#include <vector>

class ReplyRoutes;
class StartScene;
struct Ranking;
struct TabsBean;

// The rankings by power and those of activities.
namespace Rankings {

void toRankCallBack(StartScene* scene, int tab);
void displayTopRankCallBack(StartScene* scene, const std::vector<TabsBean>& tabs);
// A page of the players around this one.
void displayMyTopView(StartScene* scene, const Ranking& page);
// Of kind 1, the best, or 2, the fastest rising.
void displayMyTopViewFull(StartScene* scene, const Ranking& page, int kind);
void displayHuodongTopView(StartScene* scene, const Ranking& page, int tabId);

void addRoutes(ReplyRoutes& routes);

}  // namespace Rankings
