/*
 * Builds the row of deploy buttons and adds up what was deployed with them. addButton puts a
 * button both in the radio menu, from where a pick goes to `onPicked_`, and in `buttons_`, which
 * the totals are read from. The allies' table reports picks through the same callback but isn't
 * part of `buttons_`, so its troops don't count in getDeployed or getOilSpent.
 */
#include "battle/DeployBar.h"

#include <ranges>

#include "battle/MyDeployButton.h"
#include "battle/ReinforceControls.h"
#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TouchPriority.h"

DeployBar* DeployBar::createForPlayer(OnPicked onPicked) {
  DeployBar* bar = create(std::move(onPicked));
  const Size strip{winSize().width, 100};
  bar->add(createBlock({79, 70, 46}, strip, 150), strip.center(), -1);
  bar->stripMenu_ = bar->add(MyPriorityMenu::create(TouchPriority::DeployBar), {});
  // The shield covers the whole strip. The buttons are in a menu of their own at a priority one
  // lower, so the two don't compete at the same one.
  bar->stripMenu_->add(TQShieldTouchMenuItem::create(strip), strip.center());

  // A copy: a button drops its card from the player's list when it is spent.
  const auto cards = MyGameInfo::getInstance()->creatorInfoBeans;
  float x = 10;
  for (CreatorInfoBean* card : cards | std::views::take(kSlots)) {
    if (MyDeployButton* button = bar->addButton(card, {x, 60})) {
      button->setAnchorPoint(Anchor::Left);
      button->setScale(0.75F);
    }
    // Moves on even when a card gave no button, so each card keeps its slot: 10, 100, 190 and so
    // on to 460 for the sixth.
    x += 90;
  }
  return bar;
}

DeployBar::DeployBar(OnPicked onPicked)
    : onPicked_(std::move(onPicked)), menu_(add(TQRadioMenu::create(TouchPriority::DeployBar - 1), {})) {}

DeployBar::~DeployBar() = default;

MyDeployButton* DeployBar::addButton(CreatorInfoBean* card, Point position) {
  MyDeployButton* button =
      MyDeployButton::getDeployButton(card, [this](MenuItem* item) { onPicked_(as<MyDeployButton>(item)); });
  // A null button is left out, which lets the loops over `buttons_` go without a check.
  if (button) buttons_.emplace_back(menu_->add(button, position));
  return button;
}

void DeployBar::addReinforcements() {
  const float right = winSize().width;
  addAnchored(Label::create("我的援军", 23), Anchor::TopRight, {right - 10, 140})->setOpacity(200);

  MenuItem* request = stripMenu_->add(ReinforceControls::createRequestButton(), {right - 25, 45});
  request->setScale(0.7F);
  request->setRotation(90);

  // The tag is how reloadReinforcements finds the table again.
  add(ReinforceControls::createBattleTable(onPicked_), {right - 330, 0}, 0, kReinforcementsTag);
  logDebug("reinforceArmyCount:%d", std::min<size_t>(3, MyGameInfo::getInstance()->reinforceArmies.size()));
}

void DeployBar::reloadReinforcements() {
  // Does nothing as long as addReinforcements hasn't been called.
  if (Node* table = getChildByTag(kReinforcementsTag)) ReinforceControls::reloadBattleTable(*table);
}

std::vector<DeployedTroops> DeployBar::getDeployed() const {
  std::vector<DeployedTroops> deployed;
  for (const MyDeployButton* button : buttons_) {
    deployed.push_back({button->getCard().getCardId(), button->getDeployCount(), button->getCard().getLevel()});
  }
  return deployed;
}

int DeployBar::getOilSpent() const {
  int oil = 0;
  for (const MyDeployButton* button : buttons_) oil += button->getOilSpent();
  return oil;
}
