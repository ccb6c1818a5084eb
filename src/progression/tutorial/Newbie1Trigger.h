#pragma once

#include "progression/tutorial/NewbieStartScene.h"
#include "progression/tutorial/TutorialTrigger.h"

// The opening at home, the first two pages of the adjutant's welcome, and the skip.
class Newbie1Trigger : public TutorialTrigger<NewbieStartScene> {
 public:
  // The camera starts this far to the lower left of where it comes to rest.
  static constexpr Point kOpeningPan{500, 500};

  static Newbie1Trigger* create(NewbieStartScene* scene) { return make<Newbie1Trigger>(scene); }
  explicit Newbie1Trigger(NewbieStartScene* scene) : TutorialTrigger(scene, "Newbie1Trigger") {}

  void onRegist() override;

 private:
  void onMessage(MyBaseMessage& message) override;
  void addRaiders();
  void welcome();
  void toSkip();

  Weak<Node> skipMenu_;
};
