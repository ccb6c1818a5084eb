// How a home building leaves the base: sold, cleared away, or recycled into the player's storage.

#include "base/BuildingKind.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "base/Payments.h"
#include "base/dialogs/BuildingDialogs.h"
#include "data/PlayerRules.h"
#include "data/rules/BuildingPrices.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/effects/TQActions.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr float kFadeSeconds = 1.5F;
constexpr int kQuestionZ = 1000001;

// A building that is no longer in a scene shows nothing, and the question is dropped.
void show(MyBuilding& building, Node* dialog) {
  if (Node* scene = building.getScene()) scene->addChild(dialog, kQuestionZ);
}

// Makes the callback of a question's confirming button. The question is dismissed before the
// operation runs, so it is already gone when the operation changes the building and closes its
// dialog.
MenuCallback closingThen(MyBuilding* building, void (MyBuilding::*operation)()) {
  return [run = guarded(building, operation)](MenuItem* button) {
    MyUtil::dismiss(button);
    run();
  };
}

}  // namespace

void MyBuilding::infoCallBack() {
  if (kind_.pages.showOwnInfo) return kind_.pages.showOwnInfo(*this);
  openDialog(createInfoDialog(*this));
}

int MyBuilding::getRemovalValue() const { return BuildingPrices::sale(*info_, level_); }

void MyBuilding::sellCallBack() {
  // The liaison centre can be neither sold nor recycled. Its notice gets no callback, so nothing
  // can be confirmed from it.
  if (getTag() == BuildingTag::kLiaisonCentre) return show(*this, MyUtil::getnotremoveDialog());
  show(*this, MyUtil::getRemoveDialog(closingThen(this, &MyBuilding::removeDialog)));
}

void MyBuilding::recycleCallBack() {
  if (getTag() == BuildingTag::kLiaisonCentre) return show(*this, MyUtil::getnotremoveDialog());
  show(*this, MyUtil::getRecycleDialog(closingThen(this, &MyBuilding::recycleDialog)));
}

// Runs once the sale is confirmed. If the removal cannot be paid for, the building stays, but its
// dialog closes all the same.
void MyBuilding::removeDialog() {
  if (MyMap* map = getHomeMap()) map->cancelAllBuilding();
  if (settleRemoval()) fadeAway(kFadeSeconds);
  closeDialog();
}

void MyBuilding::removeResource() {
  // Scenery gets the full fade. Other buildings go after 0.1 seconds, long before the fade of
  // their picture is over.
  if (settleRemoval()) fadeAway(BuildingTag::isScenery(getTag()) ? kFadeSeconds : 0.1F);
}

// Unlike a sale, this changes no resources and returns no garrison here, and it sends a command of
// its own.
void MyBuilding::recycleDialog() {
  if (MyMap* map = getHomeMap()) map->cancelAllBuilding();
  fadeAway(kFadeSeconds);
  MyHttpConnection::getInstance()->sendRecycleBuildingById(getId());
  closeDialog();
}

// Clearing scenery costs what selling a building brings.
bool MyBuilding::settleRemoval() {
  // The same value is a price for scenery and a return for a building. With a value of 100,
  // scenery takes 100 and gives 100 experience, while a building brings 100 and the experience
  // that experienceFor() finds for it. Only scenery can be refused, and that happens before
  // anything has changed.
  const int value = getRemovalValue();
  if (BuildingTag::isScenery(getTag())) {
    if (!checkAffordable(*this, getCostType(), value)) return false;
    Audio::playEffect(Sound::kUpgrade);
    floatChangeAndExperience(*this, getCostType(), -value, value);
  } else {
    floatChangeAndExperience(*this, getCostType(), value, experienceFor(*this, value));
  }
  // Its garrison goes back to the army, as on the server.
  if (const StationArmy* garrison = getStationArmy()) {
    for (const StationArmyBean& slot : garrison->slots) {
      for (int i = 0; i < slot.count; ++i) MyUtil::addArmyCountByBeanId(slot.cardId);
    }
  }
  // Sent last, so a removal that was refused above never reaches the server.
  MyHttpConnection::getInstance()->sendRemoveBuildingById(getId());
  return true;
}

// The building is settled already but stays on the map until the delay is over. It is therefore
// shut off and counted out at once and not when its node goes.
void MyBuilding::fadeAway(float secondsUntilGone) {
  setEnabled(false);
  setDoStateInterval(-1);
  countOut();
  // A scaffold's button would still answer.
  removeChildByTag(BuildingNode::kButtonRow);
  removeChildByTag(BuildingNode::kCollectTip);
  if (Node* picture = getNormalImage()) {
    picture->setCascadeOpacity(true);
    picture->runAction(act::fadeOut(kFadeSeconds));
  }
  // The delay runs on the building and the fade on its picture, so the two run side by side and
  // the delay alone decides when the node goes.
  runAction(act::sequence({act::delay(secondsUntilGone), TQRemoveFromParentsAction::create()}));
}
