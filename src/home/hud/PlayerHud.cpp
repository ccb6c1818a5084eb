/*
 * Keeps the player's resource counters and level bar and shows changes on them. The single
 * instance registers with MyGameInfo as its display; a widget is made when first asked for, filled
 * from MyGameInfo, and handed out again afterwards, so different views share the same node.
 * Updates for a widget that does not exist yet are dropped, since it will start from the current
 * value anyway. Level-up banners and floating figures are built here too and remove themselves
 * when done.
 */
#include "home/PlayerHud.h"

#include <cstdlib>

#include "data/rules/Levels.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Icons.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyAtlasNumber.h"

namespace {

constexpr int kLevelUpBannerTag = 40;

// Parts and banner keep the same time: three seconds of waiting and one of fading match one second
// of rising and three of waiting, so the banner is removed after 4 seconds, just as its parts have
// faded.
Node* createLevelUpBanner(int level) {
  Layer* banner = Layer::create();
  Sprite* rays = banner->add(Sprite::create("bling.png"), winCenter());
  rays->setScale(2);
  rays->runAction(act::repeatForever(act::rotateBy(50, 360)));
  banner->add(Sprite::create("ui/levelUpBack.png"), winCenter());
  banner->addAnchored(Digits::kLevelUp.label(level), Anchor::Center, winCenter())->setScale(2);
  for (Node* part : banner->getChildren()) part->runAction(act::sequence({act::delay(3), act::fadeOut(1)}));

  banner->setPosition({0, -rays->getHeight()});
  banner->runAction(act::sequence(
      {act::easeElasticOut(act::moveTo(1, {0, 0}), 1), act::delay(3), TQRemoveFromParentsAction::create()}));
  return banner;
}

}  // namespace

PlayerHud* PlayerHud::getInstance() { return singleton<PlayerHud>(); }

PlayerHud::PlayerHud() { MyGameInfo::getInstance()->setDisplay(this); }

MyAtlasNumber* PlayerHud::getCounter(int resourceType) {
  // The lookup inserts an empty entry for a new type, which is filled at once and without the
  // rolling effect.
  Ref<MyAtlasNumber>& counter = counters_[resourceType];
  if (!counter) {
    counter = MyAtlasNumber::create();
    counter->setNumberNoFx(MyGameInfo::getInstance()->getResource(resourceType));
  }
  return counter;
}

MyLevelBar* PlayerHud::getLevelBar() {
  if (!levelBar_) {
    levelBar_ = MyLevelBar::create(Sprite::create("ui/levelBarUp.png"), Sprite::create("ui/BarDown.png"), {84, 8});
    // The level goes first, because showExperience reads it back from the bar to work out the
    // progress.
    levelBar_->setLevel(MyGameInfo::getInstance()->getLevel());
    showExperience(MyGameInfo::getInstance()->getExperience());
  }
  return levelBar_;
}

void PlayerHud::showResource(int type, float amount, bool roll) {
  const auto counter = counters_.find(type);
  if (counter == counters_.end()) return;
  if (roll) {
    counter->second->setNumber(amount);
  } else {
    counter->second->setNumberNoFx(amount);
  }
}

void PlayerHud::showExperience(double total) {
  // The progress counts within the level the bar shows, not the one held by MyGameInfo.
  if (levelBar_) levelBar_->updatePercentage(MyUtil::getLevelProgress(total, levelBar_->getLevel()));
}

void PlayerHud::showLevel(int level, double total) {
  if (!levelBar_) return;
  levelBar_->setLevel(level);
  showExperience(total);

  const Node* holder = levelBar_->getParent();
  Scene* scene = runningScene();
  // The bar itself is up to date by now. Banner, sound and message follow only if it hangs in a
  // holder that has a parent of its own, and a scene is running.
  if (!holder || !holder->getParent() || !scene) return;
  // A second level-up within four seconds replaces the first banner.
  scene->removeChildByTag(kLevelUpBannerTag);
  scene->addChild(createLevelUpBanner(level), 300, kLevelUpBannerTag);
  Audio::playEffect("sounds/sfx_levelup.mp3");
  UpLevelMessage::create(level)->sendMsg();
}

Node* changeResourceAndFloatText(int type, int amount, Point point) {
  Layer* layer = Layer::create();
  // When the change is refused, the caller still gets a layer, though an empty one, and never
  // null.
  if (!MyGameInfo::getInstance()->changeResource(type, amount)) return layer;

  const std::string text = strf(amount >= 0 ? "/%d" : ".%d", std::abs(std::int64_t{amount}));
  const Node* figure = layer->addAnchored(Digits::kNumber.label(text), Anchor::Left, {0, 0});
  Sprite* icon = layer->add(MyUtil::getResourceIcon(type), {figure->getWidth() + 22, 0});
  icon->setScale(0.7F);
  for (Node* part : layer->getChildren()) part->runAction(act::fadeOut(kFigureSeconds));

  const float iconAllowance = icon->getHeight() > 0 ? 160 / icon->getHeight() : 0;
  // Centres figure and icon on the point: a figure 60 wide and an icon 40 high give an allowance
  // of 4 and a shift of (60 + 4 + 8) / 2 = 36 to the left.
  layer->setPosition({point.x - (figure->getWidth() + iconAllowance + 8) / 2, point.y});
  layer->runAction(act::sequence({act::moveBy(kFigureSeconds, {0, kFigureRise}), TQRemoveFromParentsAction::create()}));
  return layer;
}
