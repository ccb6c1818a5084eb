#pragma once

#include "net/ServerScene.h"
#include "net/login/SlantedTitleScene.h"

// The login scene that players see. Every arrival logs the platform account out, guests may enter too, and leaving is
// up to the host.
class ThirdServerScene : public SlantedTitleScene {
 public:
  static ThirdServerScene* create();

  void exitGame() override;
  void keyBackClicked() override;
  void onEnterTransitionFinished() override;

 protected:
  void toLogin() override;
  void fastEnterGameWait() override;

 private:
  bool beginLogin();
};
