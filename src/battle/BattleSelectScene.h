#pragma once

#include <vector>

#include "framework/bus/MyMessageManage.h"
#include "shell/TQBaseScene.h"

class SearchPanel;
class TroopPanel;
struct BaseInfoBean;

// Between home and an attack: five enemy bases on a map of the front, the search by nickname, and the choice of troops.
// Other lists of targets derive from it for the troop panel, and lay out their own TargetCards.
class BattleSelectScene : public TQBaseScene {
 public:
  static constexpr size_t kTargetsShown = 5;

  static BattleSelectScene* create(std::vector<BaseInfoBean> bases);
  BattleSelectScene();
  ~BattleSelectScene() override;

  // Opens the troop panel, whose start button leaves for the SceneCode in the base's `type`.
  void toDeployArmy(const BaseInfoBean& base);
  void toHomeCallBack();
  void displaySearchResultList(std::vector<BaseInfoBean> bases);

 protected:
  // Of the menus that lie over the targets.
  static constexpr int kButtonsZ = 5;

  // Only the targets' cards, where a campaign's map has them. Their battles have that SceneCode.
  void addCards(Node& parent, std::vector<BaseInfoBean> bases, int sceneCode);
  void toSearchNickname(std::string_view title);

  TriggerRegistration trigger_;

 private:
  void addTargets(std::vector<BaseInfoBean> bases);
  void addButtons();
  void toNextCallBack();
  void toBattleScene(const BaseInfoBean& base);

  Weak<SearchPanel> search_;
  Weak<TroopPanel> troops_;
  bool orderChanged_ = false;
};
