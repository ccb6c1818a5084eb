#pragma once

#include "alliance/challenge/Challenge.h"
#include "framework/bus/MyMessageManage.h"
#include "shell/TQBaseScene.h"

class MyUnionChallengeMap;
class MyXueTiao;
class UnitBean;

namespace ui {
class Widget;
}

// Shows the battle that the server fights, a second at a time, and sends the player's four commands.
class UnionChallengeScene : public TQBaseScene {
 public:
  UnionChallengeScene();
  ~UnionChallengeScene() override;

  void addStartBean(const std::vector<RolerStartBean>& starts);
  void fight(const UnionFightMoves& moment);
  void receiveMassMsg(const MassInfoBean& call);
  void endFight();

 private:
  struct Squad {
    Ref<Node> layer;
    Ref<Node> info;  // name, health and, for the own squad, an arrow
    Ref<MyXueTiao> bar;
    Ref<UnitBean> type;  // null: it has no troops to show
    std::vector<Ref<Node>> troops;
    int firstHp = 0;
    int hp = 1;
  };

  void addSquad(const RolerStartBean& start);
  void addSkills(const RolerStartBean& own);
  void useSkill(int skill, ui::Widget* button, int cooldown);
  void animate(Squad& squad, const RolerMoveBean& move);
  void playBoomAction(Point place);
  void cameraFollower();

  Ref<MyUnionChallengeMap> map_;
  Ref<ui::Widget> ui_;
  std::map<int, Squad> squads_;  // by user id
  int startTime_ = -1;           // the time left at the first move
  bool cameraFollows_ = true;
  TriggerRegistration trigger_;
};
