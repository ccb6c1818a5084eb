/*
 * Offers a locked troop type for sale, or tells the player which level it needs. The dialog shows
 * the name and price, then an unlock button if the requirement is met and the requirement itself
 * if not. The button's handler pays, unlocks the card locally, informs the server, refreshes the
 * card in the list and closes the dialog.
 */
#include "home/army/UnlockDialog.h"

#include "base/BaseCodes.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/rules/ArmyPrices.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Icons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "home/StartScene.h"
#include "home/army/ArmyCard.h"
#include "home/cards/CardPanel.h"
#include "net/connection/MyHttpConnection.h"

namespace Army {
namespace {

constexpr float kTextSize = 25;

void unlockBuduiAndReturn(StartScene* scene, ArmyCard* card, MenuItem* button) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  const UnitBean& unit = card->getUnit();
  const ArmyPrices::Cost cost = ArmyPrices::unlock(unit);
  // The price is tested here, at the tap: the dialog also offers the button to a player who cannot
  // pay. In that case it stays open beneath the notice.
  if (player.getResource(cost.resourceType) < unit.unlockCost) {
    Audio::playEffect(Sound::kError);
    return scene->addChild(MyUtil::getNoResourceDialog(scene, cost.resourceType), 2);
  }
  // Sent for a card that is held already, the command would strengthen it.
  if (MyUtil::unlockUnitCard(unit.cardId)) {
    player.changeResource(cost.resourceType, -cost.amount);
    Audio::playEffect(Sound::kUpgrade);
    MyHttpConnection::getInstance()->sendUpdateArmyId(unit.cardId);
  }
  // Runs even if the unlock reported false, so a card that was already held loses its padlock too.
  card->refresh();
  StartScene::cancelTipDialog(button);
}

void addIcon(Node* dialog, int resourceType, Point place, float scale) {
  // A resource type without an icon is passed over.
  if (Sprite* icon = MyUtil::getResourceIcon(resourceType)) dialog->add(icon, winCenter() + place)->setScale(scale);
}

void addOffer(AdjutantDialog* dialog, const UnitBean& unit) {
  dialog->addLabel(Label::create("解锁：", kTextSize, DialogColor::kText), {-20, 85});
  const std::string name = strf("%s(%d★)", unit.name, unit.rarity);
  dialog->addAnchored(Label::create(name, 30, {249, 155, 6}), Anchor::Left, winCenter() + Point{25, 85});

  const ArmyPrices::Cost cost = ArmyPrices::unlock(unit);
  dialog->addLabel(Label::create("花费：", kTextSize, DialogColor::kText), {-20, 10});
  addIcon(dialog, cost.resourceType, {52, 10}, 1.1F);
  Node* amount = dialog->addAnchored(Digits::kNumber6.label(cost.amount), Anchor::Left, winCenter() + Point{88, 10});
  amount->setColor({231, 219, 138});
  amount->setScaleX(0.9F);
}

void addRequirement(AdjutantDialog* dialog, const UnitBean& unit) {
  // The run of blanks leaves room for the icon and the level number, which are placed over it.
  // Changing the text or its size means moving both.
  dialog->addLabel(Label::create("需要               才能解锁", kTextSize, DialogColor::kText), {100, -90});
  addIcon(dialog, unit.unlockRequirementType, {52, -90}, 0.6F);
  // The requirement is stored as experience but shown to the player as a level.
  const int level = MyUtil::getLevelByExperience(unit.unlockRequirement);
  dialog->addAnchored(Digits::kNumber5.label(level), Anchor::Center, winCenter() + Point{95, -90});
}

}  // namespace

void toUnlockBudui(StartScene* scene, CardPanel* panel, ArmyCard* card) {
  playClick();
  const UnitBean& unit = card->getUnit();
  auto* dialog = AdjutantDialog::create(TouchPriority::Confirm);
  addOffer(dialog, unit);
  // Meeting the requirement exactly is enough.
  if (MyGameInfo::getInstance()->getResource(unit.unlockRequirementType) >= unit.unlockRequirement) {
    // The handler holds a counted reference, so the card outlives a rebuilt list for as long as
    // the dialog can still use it.
    const auto unlock = [scene, held = Ref(card)](MenuItem* button) { unlockBuduiAndReturn(scene, held, button); };
    dialog->addButton({"unlockButton.png", "unlockButtonP.png"}, {100, -108}, unlock)->setScale(1.2F);
  } else {
    addRequirement(dialog, unit);
  }
  dialog->addCloseCross();
  dialog->addBackdrop();
  panel->getContent()->addChild(dialog->makeModal(), 1);
}

}  // namespace Army
