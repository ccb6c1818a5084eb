#pragma once

#include "net/ServerScene.h"

// The look of a login scene whose buttons slide in from the right along a slanted shade, with the servers listed on a
// second shade beside it.
class SlantedTitleScene : public ServerScene {
 protected:
  void addTitle() override;
  Node* createServerPanel() override;
  void toServerList() override;

 private:
  Node* createServerRows();
  MenuItem* createServerRow(const SeverInfoBean& server);
};
