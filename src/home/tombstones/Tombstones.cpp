/*
 * Shows the number of tombstones on a side button and recycles those still open after one
 * confirmation. displayMubeiInfo makes the button for its caller to attach, and subMubei lowers
 * its number by one. A tap adds up what the open tombstones hold and asks; confirming sends a
 * single request for them all, removes the button and recycles them one by one. No pointer to the
 * button is kept: it is looked up in the side menu when needed. Its number is separate from the
 * map, which is searched afresh at the tap and again at the confirmation.
 */
#include "home/Tombstones.h"

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "base/TombstoneStates.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/PremiumPages.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyMenuItem.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"

namespace Tombstones {
namespace {

class CountButton : public MyMenuItem {
 public:
  CountButton(int count, MenuCallback onTap) {
    initWithImage(SideButtons::createButtonImage("ghostButton.png", 70), std::move(onTap));
    // The label starts empty and must exist before addToCount, which writes its first text.
    label_ = getImage()->add(Digits::kNumber6.label(""), {5, 0});
    label_->setScale(0.7F);
    addToCount(count);
  }

  // Changes the count and the text together: a button made with 5 shows "/5", and a change of -1
  // makes it "/4".
  void addToCount(int change) { label_->setString(strf("/%d", count_ += change)); }

 private:
  Ref<AtlasLabel> label_;
  int count_ = 0;
};

// One that is fading out does not count.
CountButton* findButton(const StartScene* scene) {
  // The scene may have no side menu, which counts as having no button.
  const Menu* column = scene->getSideMenu();
  if (!column) return nullptr;
  for (Node* child : column->getChildren()) {
    if (auto* button = as<CountButton>(child); button && button->isEnabled()) return button;
  }
  return nullptr;
}

// Those not recycled yet.
std::vector<GarbageCollectionNormalState*> findOpenTombstones(const MyMap& map) {
  std::vector<GarbageCollectionNormalState*> tombstones;
  for (const MyBuilding* building : map.getBuildings()) {
    // The cast gives null for a building in another state, which is then skipped. The pointers
    // belong to the buildings' current states, so the result is for immediate use and not for
    // keeping.
    auto* state = as<GarbageCollectionNormalState>(building->getCurrentState());
    if (state && building->isEnabled()) tombstones.push_back(state);
  }
  return tombstones;
}

void toConfirmRecyleGhost(StartScene* scene, MenuItem* confirm) {
  Audio::playEffect(Sound::kCollect);
  MyHttpConnection::getInstance()->sendCollectAllMubei();
  SideButtons::removeSideButton(scene, findButton(scene));
  const MyMap& map = *scene->getMap();
  // Read once before the loop, so that one rate holds for the whole batch.
  const float rate = Recycling::getRate(map);
  // The list is complete before the first recycle call, so a change of state can't disturb the
  // search through the buildings.
  for (GarbageCollectionNormalState* tombstone : findOpenTombstones(map)) tombstone->recycle(rate);
  MyUtil::dismiss(confirm);
}

void toOneKeyArchieveGhost(StartScene* scene) {
  playClick();
  const MyMap& map = *scene->getMap();
  const auto tombstones = findOpenTombstones(map);
  // Wider than the single counts, so that the sum of many tombstones doesn't overflow.
  int64_t resources = 0;
  for (const GarbageCollectionNormalState* tombstone : tombstones) {
    logDebug("toOneKeyArchieveGhost resourceCount : %d", tombstone->getResourceCount());
    resources += tombstone->getResourceCount();
  }
  // Takes away a tip that is still open before the question appears.
  scene->removeChildByTag(HomeTag::kTip);
  scene->addChild(
      MyUtil::getGarbageCollectionTotal(resources, static_cast<int>(tombstones.size()), Recycling::getRate(map),
                                        [scene](MenuItem* confirm) { toConfirmRecyleGhost(scene, confirm); }),
      2);
}

}  // namespace

MenuItem* displayMubeiInfo(StartScene* scene, int count) {
  // One whose tombstones have all been recycled singly is still there.
  SideButtons::removeSideButton(scene, findButton(scene));
  return make<CountButton>(count, [scene] { toOneKeyArchieveGhost(scene); });
}

void subMubei(StartScene* scene) {
  // Without a button there is nothing to lower. At 0 the button stays, until displayMubeiInfo or a
  // full collection removes it.
  if (CountButton* button = findButton(scene)) button->addToCount(-1);
}

}  // namespace Tombstones
