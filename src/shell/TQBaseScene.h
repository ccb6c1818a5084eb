#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

// The base of the game's main scenes, which hear when the game goes to the background and comes back.
class TQBaseScene : public Scene {
 public:
  // The running scene if it is a T that has entered, else null.
  template <class T = TQBaseScene>
  static T* entered() {
    auto* scene = as<T>(runningScene());
    return scene && scene->hasEntered() ? scene : nullptr;
  }

  virtual void doPause() {}
  virtual void loadResource() {}
  virtual void releaseResource() {}
  virtual void doResume() {}

  // Until its entry transition has finished, a scene is neither paused nor resumed.
  bool hasEntered() const { return entered_; }

  void onEnterTransitionFinished() override {
    Scene::onEnterTransitionFinished();
    entered_ = true;
  }

 private:
  bool entered_ = false;
};
