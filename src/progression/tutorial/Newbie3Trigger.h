#pragma once

#include "progression/tutorial/NewbieBattleScene.h"
#include "progression/tutorial/TutorialTrigger.h"

class DiaLayer;

// Guides the attack: a tour of the display, riflemen until the oil runs out, and then the tank. The scene dismisses it
// when the first tank has landed.
class Newbie3Trigger : public TutorialTrigger<NewbieBattleScene> {
 public:
  static Newbie3Trigger* create(NewbieBattleScene* scene) { return make<Newbie3Trigger>(scene); }
  explicit Newbie3Trigger(NewbieBattleScene* scene) : TutorialTrigger(scene, "Newbie3Trigger") {}

  void onRegist() override;
  // Takes all guidance off the scene.
  void clear();

 private:
  // What leads on from here.
  enum class Awaited { Tour, Camera, FirstTroop, EmptyStore, Relief, TankButton, Tank };

  void onMessage(MyBaseMessage& message) override;
  void toNextCallBack();

  // The tour
  void showCommander();
  void showEnemy();
  void showLoot();
  void showStars();
  void spotHeadquarters();
  void linger() {}
  void offerRiflemen();

  // The fight
  void urgeOn();
  void announceRelief();
  void offerTank();
  void markTankLanding();

  // Brings the map point to the window's centre. Then the player may deploy, and `next` is awaited.
  void moveCamera(Point centre, Awaited next);
  void addHint(std::string_view text);

  Awaited awaited_ = Awaited::Tour;
  size_t tourStep_ = 0;
  Weak<DiaLayer> dialog_;
  Weak<Node> dimSheet_;
  Weak<Node> marks_;  // on the map
  Weak<Node> tankButton_;
};
