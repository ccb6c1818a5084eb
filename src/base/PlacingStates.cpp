/*
 * Carries a new building from being dragged about to standing on the map. Confirming founds it,
 * reports it to the server and moves it on to its scaffold, or straight to its working state if it
 * is one tile wide. A purchase is also paid for and followed by a further copy, whose own placing
 * state takes over the price. The scaffold state then waits for the build button, which starts the
 * working state and deletes the scaffold's.
 */
#include "base/PlacingStates.h"

#include <algorithm>

#include "base/BaseCodes.h"
#include "base/BaseHost.h"
#include "base/MyBuilding.h"
#include "base/MyContinueTiledSprite.h"
#include "base/MyMap.h"
#include "base/Payments.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/bus/LocalMessages.h"
#include "framework/widgets/TouchPriority.h"
#include "net/connection/MyHttpConnection.h"

namespace {

void raiseDust(MyBuilding& building, ParticleSystem::PositionType positionType) {
  ParticleSystem* dust = ParticleSystem::create("sfx/buildParticle.plist");
  dust->setTexture(TextureCache::getInstance()->load("sfx/buildParticle.png"), {0, 0, 20, 20});
  dust->setRemovedWhenFinished(true);
  dust->setPositionType(positionType);
  dust->setBlend(Blend::Additive);
  dust->setDuration(1);
  // The building must be on a map. kTips puts the dust in front of what stands at a positive y.
  building.getMap()->add(dust, building.getPosition(), MapZ::kTips);
}

float signOf(float value) { return static_cast<float>((value > 0) - (value < 0)); }

}  // namespace

ReadyToBuildFromStorage::ReadyToBuildFromStorage(Sprite* preview, int rewardId)
    : NormalState(BuildingStateId::kPlacing, preview), rewardId_(rewardId) {
  addButtons({BuildingInput::kCancel, BuildingInput::kConfirm});
}

void ReadyToBuildFromStorage::showAllTransition() { showButtonRow(TouchPriority::Shell - 1); }

bool ReadyToBuildFromStorage::isBlocked() const {
  const bool blocked = building().getHomeMap()->collisionDetection(&building());
  // The test is not silent, so call it once for each attempt to confirm.
  if (blocked) Audio::playEffect(Sound::kError);
  return blocked;
}

void ReadyToBuildFromStorage::found() {
  MyBuilding& placed = building();
  placed.countIn();
  // Saves this spot as the one to return to when a later move ends on blocked ground.
  placed.settle();
  // The id is taken from the player's own counter, so found must run before a request that names
  // the building.
  placed.setId(++MyGameInfo::getInstance()->maxBuildingId);
  UpdateBuildingMessag::create(placed.getTag(), 0, 1, 1)->sendMsg();
}

void ReadyToBuildFromStorage::leavePlacing() {
  MyBuilding& placed = building();
  placed.changeStateById(placed.getFootprint().width == 1 ? BuildingStateId::kWorking : BuildingStateId::kUnbuilt);
  // The picture is read after the change of state, because it is the new state's picture that may
  // be a wall.
  if (auto* wall = as<MyContinueTiledSprite>(placed.getNormalImage())) wall->updateLoc(true);
  // The next copy is being placed: the scaffold's button waits until it is down.
  if (const MyMap* map = placed.getHomeMap(); map && map->isBuild()) MyMap::showMarks(placed, false);
}

void ReadyToBuildFromStorage::toBuildCallback() {
  if (isBlocked()) return;
  MyBuilding& placed = building();
  MyMap* map = placed.getHomeMap();
  const Point tile = placed.getPositionByTiled();
  found();
  raiseDust(placed, ParticleSystem::PositionType::Grouped);
  MyHttpConnection::getInstance()->sendConstructBuildingByReward(placed.getId(), tile.x, tile.y, rewardId_);
  map->setLastBuildTile(tile);
  leavePlacing();
  map->stopPlacing();
  Audio::playEffect(Sound::kPickUp);
  if (BaseHost* host = placed.getHost()) {
    host->displayControlUI();
    // The count includes this entry, so 1 means that the last reward has just been placed.
    if (rewardCount_ <= 1) host->removeRewardButton();
  }
}

void ReadyToBuildFromStorage::cancelCallBack() {
  // The building owns this state, and taking it off the map could free both. The reference keeps
  // them alive until the host has been told.
  const Ref<MyBuilding> copy = &building();
  copy->getHomeMap()->stopPlacing();
  dismissAllTransition();
  copy->removeFromParent();
  if (BaseHost* host = copy->getHost()) host->displayControlUI();
}

ReadyToBuild::ReadyToBuild(Sprite* preview, int maxCount) : ReadyToBuildFromStorage(preview, -1), maxCount_(maxCount) {}

void ReadyToBuild::toBuildCallback() {
  MyBuilding& placed = building();
  // The ground is tested first, so a blocked spot gives the error sound without a notice about
  // resources.
  if (isBlocked() || !checkAffordable(placed, resourceTag_, summaryCount_)) return;

  // The figures clear taller buildings: a footprint 3 high puts the price at 120 and the
  // experience at 180.
  floatChangeAndExperience(placed, resourceTag_, -summaryCount_, experienceFor(placed, summaryCount_),
                           placed.getFootprint().height * 20 + 60);
  found();
  raiseDust(placed, ParticleSystem::PositionType::Relative);
  const Point tile = placed.getPositionByTiled();
  MyHttpConnection::getInstance()->sendConstructBuilding(placed.getId(), placed.getTag(), tile.x, tile.y);
  MyUtil::setCountMode(MyUtil::CountMode::OnCreation);
  // Must come before leavePlacing, which asks the map whether another copy is being placed and
  // hides the scaffold's button if so.
  offerNextCopy();
  leavePlacing();
}

void ReadyToBuild::offerNextCopy() {
  MyBuilding& placed = building();
  MyMap* map = placed.getHomeMap();
  BaseHost* host = placed.getHost();
  MyBuilding* next = host ? host->createReady(placed.getTag(), -1) : nullptr;
  auto* placing = next ? next->getState<ReadyToBuild>(getId()) : nullptr;
  // With no host, no new copy or a copy in some other state, the series ends here.
  if (!placing) return map->stopPlacing();
  // A new copy starts with the catalogue's price, so the price of this one is passed on.
  placing->setResourceTag(resourceTag_);
  placing->setSummaryCount(summaryCount_);

  // One footprint on, in the direction that the row has taken.
  const Point tile = placed.getPositionByTiled();
  const Point heading = tile - map->getLastBuildTile();
  const Size footprint = placed.getFootprint();
  // With a footprint of 2 by 2, a last tile of (10, 10) and this one at (12, 10), the heading is
  // (2, 0) and the next copy goes to (14, 10). An axis without movement adds nothing.
  next->setPositionByTiled(tile + Point{signOf(heading.x) * footprint.width, signOf(heading.y) * footprint.height});

  const bool atLimit = maxCount_ > 0 && placed.getBuildingInfo()->getCount() >= maxCount_;
  if (atLimit) logDebug("maxcount:%d", maxCount_);
  // The copy has to exist before this test, as its position is what is checked. Cancelling removes
  // it, ends the placing and brings the controls back.
  if (atLimit || !map->checkScreenBound(next->getPosition())) return placing->cancelCallBack();
  map->setLastBuildTile(tile);
  map->markFootprint(next);
}

// The picture depends on the footprint, so it is left null until init knows the building.
UnfinishedState::UnfinishedState() : MyState(BuildingStateId::kUnbuilt, nullptr) {
  addButtons({BuildingInput::kBuild});
}

void UnfinishedState::init(MyBuilding* building) {
  MyState::init(building);
  // Scaffold pictures are picked for sides 2 to 4: a width of 1 uses 2x2, and a width of 6 uses
  // 4x4.
  const int side = std::clamp(static_cast<int>(building->getFootprint().width), 2, 4);
  setItem(Sprite::create(strf("buildstruct%dx%d(0).png", side, side)));
}

std::string UnfinishedState::getTitle() const { return strf("%s (建造中)", building().getBuildingInfo()->name); }

void UnfinishedState::doStart() {
  building().displaySummary();
  showButtonRow(TouchPriority::Hud);
}

void UnfinishedState::doEnd() {
  removeButtonRow();
  // A tap on the scaffold may have opened the action bar as well as the row, so both go.
  dismissAllTransition();
}

void UnfinishedState::changeIdCallBack() {
  MyBuilding& site = building();
  MyMap* map = site.getHomeMap();
  // While a building is being placed, the button does nothing.
  if (map->isBuild()) return;

  map->cancelAllBuilding();
  raiseDust(site, ParticleSystem::PositionType::Relative);
  site.savePosition();
  site.changeState(BuildingInput::kBuild);
  MyHttpConnection::getInstance()->sendChangeStateById(site.getId(), BuildingStateId::kWorking);
  if (site.getFootprint().width > 1) Audio::playEffect(Sound::kBuild);
  // Kept for the end because it deletes the state whose method is running. Nothing after it may
  // touch a member.
  site.deleteState(getId());
}
