#pragma once

#include "net/login/LoginPieces.h"
#include "net/login/SlantedTitleScene.h"

// An older form of ThirdServerScene, which nothing shows: it names the player last logged in, has no guests and no wait
// layer, and logs nobody out.
class ServerScene2 : public SlantedTitleScene {
 public:
  static ServerScene2* create() {
    auto* scene = make<ServerScene2>();
    scene->myInit();
    return scene;
  }

 protected:
  Node* createServerPanel() override {
    Node* panel = SlantedTitleScene::createServerPanel();
    panel->add(LoginPieces::createNicknameLine(*getCurrentServer()), {winSize().width / 2 - 180, 400});
    return panel;
  }
};
