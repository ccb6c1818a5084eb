// The three ways in which a home building gains a level: for oil or steel, for diamonds, and over time. The price is
// taken before the server answers.

#include "base/BuildingKind.h"
#include "base/DefenceStates.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "base/dialogs/BuildingDialogs.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Confirmations.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr int kOfferZ = 1000;

bool hasDiamonds(int count) { return MyGameInfo::getInstance()->getDiamond() >= static_cast<float>(count); }

}  // namespace

// Opens the upgrade page, and is called again after an upgrade so that the page is built anew with
// the figures of the new level. For tags whose highest level depends on the player, maxLevel_ is
// worked out afresh each time, since the player's level may have risen meanwhile.
void MyBuilding::updateLevel(bool slidesIn) {
  if (MyUtil::isUpdateMaxLevelByVipAndLevel(getTag())) {
    const MyGameInfo* player = MyGameInfo::getInstance();
    maxLevel_ =
        MyUtil::getBuildingMaxLevelByVipLevelAndPlayerLevel(getTag(), player->getVipLevel(), player->getLevel());
  }
  upgradeDialog_ = createUpgradeDialog(*this, slidesIn);
  openDialog(upgradeDialog_);
}

void MyBuilding::raiseLevel() {
  // The level has to change first, because the label below prints level_.
  setLevel(level_ + 1);
  if (auto* label = getChildByTag<Label>(BuildingNode::kLevel)) label->setString(strf("等级 %d", level_));
  getCurrentState()->refreshTitle();
}

// Call this after raiseLevel(): the message names level_ - 1 as the old level, so a building just
// raised from 3 to 4 reports 3 and 4.
void MyBuilding::announceUpgrade() {
  Audio::playEffect(Sound::kUpgrade);
  UpdateBuildingMessag::create(getTag(), level_ - 1, level_, 1)->sendMsg();
}

void MyBuilding::updateCallBack(int diamonds) {
  // With no diamonds to add there is nothing to confirm, and the upgrade goes ahead with the stock
  // alone.
  if (diamonds <= 0) return toUpdateBuidling(0);
  if (!checkAffordable(*this, ResourceType::kDiamond, diamonds)) return;
  const auto confirmBuyResource = [diamonds, upgrade = guarded(this, &MyBuilding::toUpdateBuidling)](MenuItem* button) {
    MyUtil::dismiss(button);
    upgrade(diamonds);
  };
  if (Node* scene = getScene()) {
    scene->addChild(MyUtil::confirmGetResourceByDiamond(diamonds, confirmBuyResource), kOfferZ);
  }
}

void MyBuilding::toUpdateBuidling(int diamonds) {
  if (diamonds > 0) MyGameInfo::getInstance()->changeResource(ResourceType::kDiamond, -diamonds);
  // A refusal cannot follow a payment in diamonds, since updateBuilding() returns -1 only when
  // diamonds is 0 or less.
  if (updateBuilding(diamonds) < 0) {
    showNoResource(*this, getCostType());
    return closeDialog();
  }
  announceUpgrade();
  MyHttpConnection::getInstance()->sendUpdateBuildingById(getId(), diamonds);
  updateLevel(false);
}

// Returns the cost, or -1 with nothing changed when the stock is too small and no diamonds make up
// for it. With a cost of 500 and a stock of 300, diamonds let the upgrade pass: the 300 are taken,
// and experience is still given for the full 500. With a stock of 800, 500 are taken.
int MyBuilding::updateBuilding(int diamonds) {
  // This is the price of leaving the present level, so it is read before raiseLevel().
  const int cost = getUpdateSummary(level_);
  const int stock = toWhole(MyGameInfo::getInstance()->getResource(getCostType()));
  if (stock < cost && diamonds <= 0) return -1;

  const int paid = getCostType() == ResourceType::kDiamond ? diamonds : std::min(cost, stock);
  raiseLevel();
  floatChangeAndExperience(*this, getCostType(), -paid, experienceFor(*this, cost));
  return cost;
}

void MyBuilding::updateCallBackDiamond(int price) {
  if (!hasDiamonds(price)) return;
  MyHttpConnection* connection = MyHttpConnection::getInstance();
  // A building that takes time to upgrade gets only the command here. Its price, experience and
  // countdown are handled in updateBuildingByTimeStart(), and the level waits for the end.
  if (kind_.getServerBuilding().baseNeedTime > 0) return connection->sendUpdateBuildingByTimeStart(getId(), price);

  floatChangeAndExperience(*this, getCostType(), -price, experienceFor(*this, price));
  raiseLevel();
  announceUpgrade();
  connection->sendUpdateBuildingByDiamond(getId(), price);
  updateLevel(false);
}

void MyBuilding::updateBuildingByTimeStart() {
  const int cost = getUpdateSummary(level_);
  floatChangeAndExperience(*this, getCostType(), -cost, experienceFor(*this, cost));
  auto* upgrading = getState<UpdateGradeState>(BuildingStateId::kUpgrading);
  // The time is set only when the building comes from its working state, so one that is already
  // upgrading keeps the seconds it has. It must be set before the change of state, because
  // UpdateGradeState::doStart() builds the countdown from it and shows none below 1 second.
  if (upgrading && getCurrentState()->getId() == BuildingStateId::kWorking) {
    upgrading->setSeconds(MyUtil::updateLevelByTime(kind_.getServerBuilding().baseNeedTime, level_));
  }
  changeStateById(BuildingStateId::kUpgrading);
  updateLevel(false);
}

void MyBuilding::updateBuildingByTimeEnd() {
  MyHttpConnection::getInstance()->sendUpdateBuildingByTimeEnd(getId());
  raiseLevel();
  changeStateById(BuildingStateId::kWorking);
  // The page is renewed only if it is still on screen. Otherwise the end of an upgrade would open
  // a dialog that the player had closed.
  if (upgradeDialog_ && upgradeDialog_->getParent()) updateLevel(false);
}

// Finishes a running upgrade at once for a price. No experience is given here, since
// updateBuildingByTimeStart() gave it already.
void MyBuilding::udpateBuildingByTimeRapid(int price) {
  if (!hasDiamonds(price)) return;
  raiseLevel();
  floatChange(*this, getCostType(), -price);
  announceUpgrade();
  MyHttpConnection::getInstance()->sendUpdateBuildingByTimeRapid(getId(), price);
  // Leaving the upgrading state removes its countdown, which would otherwise still run out later.
  changeStateById(BuildingStateId::kWorking);
  updateLevel(false);
}
