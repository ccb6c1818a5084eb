#pragma once

#include "battle/BattleSelectScene.h"

struct TQMessage;

// The bases of a campaign. Those for ordinary attacks come in pages.
class CampaignListScene : public BattleSelectScene {
 public:
  // The SceneCode is that of the battles: Attack or HideWar.
  static CampaignListScene* create(std::vector<BaseInfoBean> bases, int sceneCode);
  explicit CampaignListScene(int sceneCode);
  ~CampaignListScene() override;

  void onReply(const TQMessage& reply);
  void releaseResource() override;

 private:
  void refreshUI(std::vector<BaseInfoBean> bases);
  static void turnPage(int pages);

  int sceneCode_;
  bool noNextPage_ = false;
  bool noPrevPage_ = false;
  Weak<Node> page_;
};
