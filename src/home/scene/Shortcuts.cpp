// The operations by which the layers below the home scene reach its features.

#include "home/AllianceEntry.h"
#include "home/Army.h"
#include "home/BattleEntries.h"
#include "home/BattleRecords.h"
#include "home/BuildPanel.h"
#include "home/Camp.h"
#include "home/HomeHud.h"
#include "home/PremiumTools.h"
#include "home/Rankings.h"
#include "home/Rewards.h"
#include "home/SettingsDialog.h"
#include "home/Shop.h"
#include "home/StartScene.h"
#include "home/Tombstones.h"
#include "home/scene/HomeMap.h"

// BaseHost
MyBuilding* StartScene::createReady(int tag, int rewardId) { return BuildPanel::createReady(this, tag, rewardId); }
// Like its neighbours, this keeps no state of its own: the feature gets the scene as its first
// argument and does the work.
void StartScene::toUnionCallBack() { AllianceEntry::toUnionCallBack(this); }
void StartScene::toConscriptionCallbackWait() { Camp::toConscriptionCallbackWait(this); }
void StartScene::subMubei() { Tombstones::subMubei(this); }
void StartScene::removeCampButton() { Camp::removeCampButton(this); }

// HomeShortcuts
void StartScene::toRankCallBack(int /*tab*/) { Rankings::toRankCallBack(this); }
void StartScene::toRecordCallBack() { BattleRecords::toRecordCallBack(this); }
void StartScene::toBattleScene() { BattleEntries::toBattleScene(this); }
void StartScene::toCreateCallBack() { BuildPanel::toCreateCallBack(this); }
void StartScene::toArmyCallBackSimple() { Army::toArmyCallBackSimple(this); }
// The settings dialog comes here too, from its offer of a rename card and from the avatar and flag
// rows.
void StartScene::toShopCallBack() { Shop::toShopCallBack(this); }
// A tap on the resource bar ends here as well, through the callback that initControl() gives it.
void StartScene::toDisplayCharge() { Shop::toDisplayCharge(this); }

// RewardScene
void StartScene::toChangeName(int rewardId) { SettingsDialog::toChangeName(this, rewardId); }
// The reward id travels with the building code, so the panel knows which reward the building
// belongs to.
void StartScene::toReadyNoLimitCallback(int buildingCode, int rewardId) {
  BuildPanel::toReadyNoLimitCallback(this, buildingCode, rewardId);
}
void StartScene::doYiJainShouKuang() { PremiumTools::doYiJainShouKuang(this); }
void StartScene::doOneKeyUpdate() { PremiumTools::doOneKeyUpdate(this); }
void StartScene::doChangeConversionResource() { PremiumTools::doChangeConversionResource(this); }
void StartScene::doBoostProduce() { PremiumTools::doBoostProduce(this); }
// The HUD must exist by now: hud_ is set in initControl() and is used here without a check.
void StartScene::refreshNameColor() { hud_->refreshName(); }
void StartScene::refreshAvatar() { hud_->refreshAvatar(); }
// The map is looked up by its tag at the time of the call, so nothing here holds on to an old one.
void StartScene::refreshFalg() { HomeMap::refreshFalg(getMap()); }
void StartScene::removeRewardRow(int rewardId) { Rewards::removeRewardRow(this, rewardId); }
