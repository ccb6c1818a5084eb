/*
 * Lays out the home scene's controls along the screen edges and moves them about. The navigation
 * buttons start in one stack on the menu button's place; showNavigation spreads them out or folds
 * them back, and the separate battle button is hidden as they open and returns when they have
 * folded. slideAway pushes the navigation menu, the avatar frame and the side column towards their
 * edges and brings them back. A fly-out menu hangs under its toggle by a fixed tag, and the
 * closing functions find it by that tag alone.
 */
#include "home/HomeHud.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "home/HudBadges.h"
#include "home/OfficerProfile.h"
#include "home/PlayerHud.h"
#include "home/StartScene.h"
#include "home/hud/Navigation.h"

namespace {

constexpr float kFoldSeconds = 0.5F;
constexpr float kSlideSeconds = 0.15F;
constexpr int kButtonsInColumn = 6;
constexpr float kNameWidth = 92;

Point menuButtonPlace() { return {winSize().width - 60, 60}; }

// Up the right edge, and then along the bottom.
Point spreadPlace(int index) {
  // With the menu button as corner, index 0 sits 100 above it and index 5 sits 500 above; index 6
  // starts the row 100 to the left, and index 7 follows at 180.
  const Point corner = menuButtonPlace();
  if (index < kButtonsInColumn) return corner + Point{0, 100 + 80 * index};
  return corner - Point{100 + 80 * (index - kButtonsInColumn), 0};
}

// Both flags change together, so that a button folded out of sight takes no taps either.
void offer(MenuItem* button, bool offered) {
  button->setVisible(offered);
  button->setEnabled(offered);
}

void addRoundBack(MenuItem* button) {
  button->add(Sprite::create("mainMenuBack.png"), button->getContentSize().center(), -1);
}

// Also puts a toggle back to its closed face, since removing the menu alone would leave it showing
// the open one. For a plain button the cast gives null and that step is skipped.
void closeFlyOut(MenuItem* button) {
  button->removeChildByTag(HomeTag::kFlyOut);
  if (auto* toggle = as<ToggleMenuItem>(button)) toggle->setSelectedIndex(0);
}

MenuItem* createDiamondButton(MenuCallback onTap) {
  MenuItem* button = createGreyingButton("diamond.png", std::move(onTap));
  // The two glows turn against each other, 7200 degrees in 1000 seconds, which is one turn in 50
  // seconds.
  for (const auto& [tag, degrees] : {std::pair{1015, 7200.F}, {1016, -7200.F}}) {
    Sprite* glow = Sprite::create("sfx/armyprizeLight.png");
    button->add(glow, button->getContentSize().center() - Point{5, 5}, -1, tag)->setScale(0.4F);
    glow->runAction(act::repeatForever(act::rotateBy(1000, degrees)));
  }
  // Anchored at the top, the button keeps its upper edge on the screen's edge while its scale
  // swings.
  button->setAnchorPoint(Anchor::Top);
  button->runAction(act::repeatForever(act::sequence({act::scaleTo(2, 1.2F), act::scaleTo(2, 0.85F)})));
  return button;
}

}  // namespace

HomeHud* HomeHud::create(StartScene* scene) { return make<HomeHud>(scene); }

HomeHud::HomeHud(StartScene* scene) {
  navigationMenu_ = add(createNavigationMenu(scene), {}, 0, HomeTag::kNavigationMenu);
  // The buttons lie stacked on the menu button's place, so the menu as a whole is off until
  // showNavigation opens it or slideAway brings it back.
  navigationMenu_->setEnabled(false);
  for (Node* button : navigationMenu_->getChildren()) button->setPosition(menuButtonPlace());
  addMainMenu(scene);
  addAvatarFrame(scene);
  // Like the main menu it yields to any window opened later, as several reach over the column.
  sideMenu_ = add(MyPriorityMenu::create(TouchPriority::Panel), {}, 0, HomeTag::kSideMenu);
}

void HomeHud::addMainMenu(StartScene* scene) {
  const auto [width, height] = winSize();
  auto* menu = add(MyPriorityMenu::create(TouchPriority::Panel), {}, 0, HomeTag::kMainMenu);

  battleButton_ = createGreyingButton("battleIcon.png", [scene] { scene->toBattleScene(); });
  menu->add(battleButton_.get(), {width - 180, 60}, 0, HomeTag::kBattleButton)->setScale(0.75F);

  menuButton_ = createGreyingButton("menuIcon.png", [this] { toshowScene(); });
  addRoundBack(menuButton_);
  menu->add(menuButton_.get(), menuButtonPlace(), 0, HomeTag::kMenuButton)->setScale(1.1F);

  MenuItem* diamond = createDiamondButton([scene] { scene->toDisplayCharge(); });
  menu->add(diamond, {width / 2 + 360, height}, 0, HomeTag::kDiamondButton);
}

void HomeHud::addAvatarFrame(StartScene* scene) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  avatarFrame_ = add(Sprite::create("avatar.png"), {0, winSize().height}, 0, HomeTag::kAvatarFrame);
  avatarFrame_->setAnchorPoint(Anchor::TopLeft);

  avatarButton_ = createGreyingButton(player.avatar, [scene] { OfficerProfile::toInformationCallBackWait(scene); });
  avatarButton_->setTag(HomeTag::kAvatarButton);
  avatarFrame_->add(MyPriorityMenu::create(TouchPriority::Panel - 1), {}, 0, HomeTag::kAvatarMenu)
      ->addAnchored(avatarButton_.get(), Anchor::TopLeft, {0, avatarFrame_->getHeight()});

  nameLabel_ = MyUtil::getVipColorLabel(player.nickname, 18, player.vipExperience);
  avatarFrame_->add(nameLabel_.get(), {139, 87}, 0, HomeTag::kNameLabel)->setAnchorPoint(Anchor::Top);
  // Fits the name into its width at once; the label has been made at full size.
  refreshName();

  Sprite* levelIcon = avatarFrame_->add(Sprite::create("levelIcon.png"), {112, 46}, 2);
  // Gives the icon a width of 24 whatever the size of its picture.
  levelIcon->setScale(24 / levelIcon->getWidth());
  // PlayerHud keeps this bar and updates it, so level and experience changes don't pass through
  // this class.
  avatarFrame_->add(PlayerHud::getInstance()->getLevelBar(), {88, 30}, 1);
}

void HomeHud::refreshName() {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  nameLabel_->setString(player.nickname);
  // Shrinks long names and never enlarges short ones: a width of 184 gives 0.5, and a width of 80
  // gives 92 / 92 = 1. The text has to be set first, as the width depends on it.
  nameLabel_->setScale(kNameWidth / std::max(kNameWidth, nameLabel_->getWidth()));
  MyUtil::refershVipColorLabel(nameLabel_, player.vipExperience);
}

void HomeHud::refreshAvatar() {
  const std::string& avatar = MyGameInfo::getInstance()->avatar;
  avatarButton_->setNormalImage(Sprite::create(avatar));
  avatarButton_->setSelectedImage(createTinted(avatar));
}

MenuItem* HomeHud::getNavigationButton(int tag) const { return navigationMenu_->getChildByTag<MenuItem>(tag); }

// Works from any halfway state, since the moves start from where each button is now. The
// children's order in the menu decides their places.
void HomeHud::showNavigation(bool open) {
  navigationOpen_ = open;
  int index = 0;
  for (Node* child : navigationMenu_->getChildren()) {
    auto* button = as<MenuItem>(child);
    closeFlyOut(button);
    // A fold that is still under way would hide the button when it ends.
    button->stopAllActions();
    if (open) {
      // Undoes the hiding and disabling with which the last fold ended.
      offer(button, true);
      button->runAction(act::moveTo(kFoldSeconds, spreadPlace(index++)));
    } else {
      // The button is switched off only after it has arrived, so that the fold stays visible.
      button->runAction(act::sequence(
          {act::moveTo(kFoldSeconds, menuButtonPlace()), act::call([this, button] { removesense(button); })}));
    }
  }
  // Folding needs no counterpart here: removesense disables the buttons one by one and brings the
  // battle button back.
  if (open) {
    navigationMenu_->setEnabled(true);
    offer(battleButton_, false);
  }
  // Once the navigation has been opened or folded, the menu button's own badges have served their
  // purpose; those on the navigation buttons stay.
  HudBadges::removeMainIcon(findAncestor<StartScene>());
}

// Runs once for each folded button. Offering the battle button repeatedly changes nothing after
// the first time.
void HomeHud::removesense(MenuItem* button) {
  offer(button, false);
  offer(battleButton_, true);
}

void HomeHud::closeSecondaryMenu() {
  // A toggle that is just opening has no fly-out yet, and must stay as it is.
  MenuItem* toggle = getNavigationButton(HomeTag::kDiplomacyToggle);
  if (toggle->getChildByTag(HomeTag::kFlyOut)) closeFlyOut(toggle);
}

// Resets both toggles whether or not a fly-out hangs there, unlike closeSecondaryMenu.
void HomeHud::toCancelSecond() {
  for (const int tag : {HomeTag::kVipToggle, HomeTag::kSystemToggle}) closeFlyOut(getNavigationButton(tag));
}

void HomeHud::slideAway(bool away) {
  // The bottom row and a second column of side buttons reach further than they slide, so the rest is hidden.
  const auto slide = [away](Node* part, Point place) {
    // A slide-out still under way ends with hide, which would make the part vanish after it had
    // been called back.
    part->stopAllActions();
    // The previous slide-out left the part hidden, so it must be shown before it moves in.
    part->setVisible(true);
    part->runAction(act::sequence({act::moveTo(kSlideSeconds, place), away ? act::hide() : nullptr}));
  };
  navigationMenu_->setEnabled(!away);
  // Each part leaves by its nearest edge: the navigation to the right, the frame to the left by
  // its own width, the side column to the left.
  slide(navigationMenu_, {away ? 300 : 0, 0});
  slide(avatarFrame_, {away ? -avatarFrame_->getWidth() : 0, winSize().height});
  slide(sideMenu_, {away ? -150 : 0, 0});
}

// Replaces a fly-out that is already there, so a toggle carries at most one. The buttons start at
// the toggle's centre and spring to their places, which are offsets from that centre. The toggle
// holds the returned menu as its child.
MyPriorityMenu* addFlyOut(ToggleMenuItem* toggle, const std::vector<FlyOutButton>& buttons) {
  toggle->removeChildByTag(HomeTag::kFlyOut);
  auto* menu = MyPriorityMenu::create(TouchPriority::Hud);
  for (const FlyOutButton& entry : buttons) {
    MenuItem* button = menu->add(createGreyingButton(entry.picture, entry.onTap), {});
    addRoundBack(button);
    button->setScale(entry.scale);
    button->runAction(act::easeElasticOut(act::moveTo(0.5F, entry.place), 1));
  }
  return toggle->add(menu, toggle->getContentSize().center(), 2, HomeTag::kFlyOut);
}
