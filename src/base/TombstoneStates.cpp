/*
 * Pays the player for a tombstone and works out the share that comes back as oil. A tap at home
 * takes the rate from the map's recycling centre, credits oil and glory, and tells the server; the
 * tombstone then fades and leaves the map at a later doState. In battle the other state merely
 * adds up losses.
 */
#include "base/TombstoneStates.h"

#include "base/BaseHost.h"
#include "base/BuildingKind.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "base/Payments.h"
#include "data/rules/BuildingPrices.h"
#include "data/rules/Growth.h"
#include "data/rules/ProducerTable.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TQBaseScene.h"

namespace {

// The kind must be registered, as the result of find is used without a test.
const ServerBuilding& getCentreRow() { return BuildingKind::find(BuildingTag::kRecyclingCentre)->getServerBuilding(); }

}  // namespace

float Recycling::getMaxRate(int level) {
  return MyUtil::updateLevelByCount(getCentreRow().baseDamage, level, getCentreRow().updateDamageRate);
}

float Recycling::getRate(int level) {
  return BuildingPrices::recyclingRate(getCentreRow(), level,
                                       Producers::weightedCount(ResourceType::kOil, MyUtil::getPlacedCount));
}

float Recycling::getRate(const MyMap& map) {
  const auto* centre = map.getChildByTag<MyBuilding>(BuildingTag::kRecyclingCentre);
  return centre ? getRate(centre->getLevel()) : 0;
}

int GarbageCollectionNormalState::doCollect(float rate) {
  const float height = building().getFootprint().height * 30;
  // With a count of 1000 and a rate of 0.25 this floats 250 oil and 250 experience. A share that
  // comes to 0 shows neither, while glory depends on the count alone and is floated regardless.
  if (const int oil = toWhole(static_cast<float>(resourceCount_) * rate); oil > 0) {
    floatChangeAndExperience(building(), ResourceType::kOil, oil, oil, height + 100);
  }
  floatChange(building(), ResourceType::kGlory, BuildingPrices::tombstoneGlory(resourceCount_), height + 40);
  return resourceCount_;
}

void GarbageCollectionNormalState::recycle(float rate) {
  doCollect(rate);
  building().setEnabled(false);
  // Removal waits for doState, so the fade has something to act on and clickCallBack can still use
  // the building after this returns.
  collected_ = true;
  getItem()->runAction(act::fadeOut(1.5F));
}

void GarbageCollectionNormalState::clickCallBack() {
  MyBuilding& tombstone = building();
  const auto* scene = tombstone.findAncestor<TQBaseScene>();
  // A tap has no effect until the scene has entered.
  if (!scene || !scene->hasEntered()) return;

  if (BaseHost* host = tombstone.getHost()) host->subMubei();
  Audio::playEffect(Sound::kCollect);
  recycle(Recycling::getRate(*tombstone.getHomeMap()));
  MyHttpConnection::getInstance()->sendCollectMubeiById(tombstone.getId());
  tombstone.getHomeMap()->stopPlacing();
}

void GarbageCollectionNormalState::doState() {
  if (collected_) building().removeFromParent();
}

void GarbageCollectionState::addResource(int amount) {
  logDebug("before mubeiCount:%d", amount_);
  // Added as doubles, so the sum itself cannot overflow an int.
  amount_ = toWhole(static_cast<double>(amount_) + amount);
  logDebug("after mubeiCount:%d", amount_);
}
