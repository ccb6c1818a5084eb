// The side button of the supply raid, whose multiplier grows with time up to the player's level.

#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/platform/Audio.h"
#include "engine/text/GlyphLabels.h"
#include "framework/widgets/Digits.h"
#include "home/BattleEntries.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"

namespace BattleEntries {
namespace {

// Played both when the button first appears and when it is tapped.
constexpr char kLaugh[] = "sounds/sfx_bugeiLaugh.mp3";

// Leaves half a second for the wait message and the laugh before the scene is left.
void toChehiefSceneWait(StartScene* scene) {
  Audio::playEffect(kLaugh);
  scene->showWait("努力加载中", 1000);
  scene->scheduleOnce("toChehiefScene", 0.5F, [scene] { scene->leaveFor(SceneCode::SupplyRaid); });
}

class SupplyCounter : public Node {
 public:
  explicit SupplyCounter(int drops) : supplyCount_(drops), label_(add(Digits::kNumber6.label(text()), {5, 0})) {
    label_->setScale(0.7F);
  }

  void bugeiMultipleTimer() {
    // The level is read anew at each tick, so a level gained while the button is up lets the count
    // climb further.
    if (supplyCount_ >= MyGameInfo::getInstance()->getLevel()) return;
    ++supplyCount_;
    label_->setString(text());
    Audio::playEffect("sounds/sfx_bugeiDropMoney.mp3");
  }

 private:
  std::string text() const { return strf("/%d", supplyCount_); }

  // Must stay declared before label_, whose initializer calls text() and so reads this count.
  int supplyCount_;
  Ref<AtlasLabel> label_;
};

}  // namespace

// Both times are in milliseconds; before the first full interval has passed no button appears.
void initBugei(StartScene* scene, std::int64_t elapsed, int interval) {
  if (interval <= 0 || elapsed < interval) return;
  const auto drops = std::min<std::int64_t>(elapsed / interval, MyGameInfo::getInstance()->getLevel());

  MenuItem* button = SideButtons::createButton("bugeiButton.png", 70, [scene] { toChehiefSceneWait(scene); });
  auto* counter = button->add(make<SupplyCounter>(static_cast<int>(drops)), {});
  SideButtons::addDisplayHuodong(scene, button);
  Audio::playEffect(kLaugh);

  const int period = interval / 1000;
  // Seconds left of the interval under way: with interval 600000 and elapsed 1500000, two drops
  // are due already and 300 of the 600 seconds remain.
  const std::int64_t firstDelay = period - elapsed % interval / 1000;
  counter->schedule(&SupplyCounter::bugeiMultipleTimer, static_cast<float>(period), TimerOwner::kForever,
                    static_cast<float>(firstDelay));
}

}  // namespace BattleEntries
