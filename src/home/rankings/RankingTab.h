#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "home/rankings/RankRow.h"

class StartScene;
struct Ranking;
struct TabsBean;

// The row of rankings over the newest page of the chosen one. It asks for its first page when it enters the scene.
class RankingTab : public Layer {
 public:
  RankingTab(StartScene* scene, const std::vector<TabsBean>& activities);

  // `kind` is a RankKind.
  void show(Ranking ranking, int kind);

 private:
  void request(int kind, int pageNo);
  void addPageButtons(Node& list, const Ranking& ranking, int kind);
  void toViewPlayerFromRankItem(Node& row, int index, const topRankBean& player);

  StartScene* scene_;
  int pageNo_ = 1;  // the own ranking begins at the player's page, and counts down through 0 from there
  Ref<Node> page_;
  Weak<Node> popUp_;
};
