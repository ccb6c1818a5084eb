#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

class Label;
class MyPriorityMenu;
class StartScene;

// The home scene's head-up display: the avatar frame, the side buttons, and in the bottom-right corner the main menu
// with the navigation menu that it spreads out.
class HomeHud : public Layer {
 public:
  static HomeHud* create(StartScene* scene);
  explicit HomeHud(StartScene* scene);

  Node* getAvatarFrame() const { return avatarFrame_; }
  // Buttons by their HomeTag.
  MenuItem* getNavigationButton(int tag) const;
  MenuItem* getMenuButton() const { return menuButton_; }

  // Spreads the navigation menu out, or folds it into the menu button.
  void toshowScene() { showNavigation(!navigationOpen_); }
  void showNavigation(bool open);
  bool isNavigationOpen() const { return navigationOpen_; }

  // These close the diplomacy button's fly-out, and those of the VIP and system buttons.
  void closeSecondaryMenu();
  void toCancelSecond();

  // Slides everything out of the way of a building that is being placed, or back.
  void slideAway(bool away);

  // Show what the player state now holds.
  void refreshName();
  void refreshAvatar();

 private:
  void addAvatarFrame(StartScene* scene);
  void addMainMenu(StartScene* scene);
  void removesense(MenuItem* button);

  Ref<Node> avatarFrame_;
  Ref<SpriteMenuItem> avatarButton_;
  Ref<Label> nameLabel_;
  Ref<MyPriorityMenu> navigationMenu_;
  Ref<MyPriorityMenu> sideMenu_;
  Ref<MenuItem> battleButton_;
  Ref<MenuItem> menuButton_;
  bool navigationOpen_ = true;
};

struct FlyOutButton {
  const char* picture;
  Point place;  // from the toggle's centre
  MenuCallback onTap;
  float scale = 1;
};

// Lets round buttons spring out of a navigation toggle.
MyPriorityMenu* addFlyOut(ToggleMenuItem* toggle, const std::vector<FlyOutButton>& buttons);
