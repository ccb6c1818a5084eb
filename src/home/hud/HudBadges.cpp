/*
 * Puts badges on the buttons of the home HUD and takes them off again. The buttons are reached
 * through the scene's HUD, and while there is none the calls do nothing. Which badges are up is
 * not recorded here: they are children under fixed tags, and a lookup by tag is the only test.
 * News of records and reinforcements is shown on the menu button too while the navigation is
 * folded, and HomeHud clears that copy through removeMainIcon.
 */
#include "home/HudBadges.h"

#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "home/HomeHud.h"
#include "home/StartScene.h"

namespace {

constexpr char kAlertSound[] = "sounds/sfx_beattack.mp3";
constexpr int kCountTag = 1003;

// Runs until the node's actions are stopped or the node goes; the scale swings between the two
// values and ignores any set before.
void pulse(Node* node, float seconds, float there, float back) {
  node->runAction(act::repeatForever(act::sequence({act::scaleTo(seconds, there), act::scaleTo(seconds, back)})));
}

// A badge that is there already pops in anew.
void popIn(Node* button, const char* picture, int tag) {
  button->removeChildByTag(tag);
  Sprite* badge = button->add(Sprite::create(picture), {60, 30}, 2, tag);
  // Starts five times too large and about half opaque, settles to full size and opacity within 0.8
  // seconds, and only then begins the endless pulse, as both effects drive the scale.
  badge->setScale(5);
  badge->setOpacity(125);
  badge->runAction(act::sequence(
      {act::spawn({act::easeElasticOut(act::scaleTo(0.8F, 1), 1), act::fadeTo(0.5F, 255)}), act::call(shakeEffect)}));
}

// Builds the badge anew for each count, so a changed number never lies over the old one; a count
// of zero just clears it.
void showRequestCount(Node* button, std::size_t count) {
  button->removeChildByTag(HomeTag::kReinforceBadge);
  if (count == 0) return;
  const Point place = button->getContentSize().center() + Point{15, 20};
  Sprite* badge = button->add(Sprite::create("tipOnline.png"), place, 2, HomeTag::kReinforceBadge);
  badge->setColor(Color::Red);
  badge->add(Label::create(std::to_string(count), 18), badge->getContentSize().center(), 10, kCountTag);
  pulse(badge, 0.5F, 1.2F, 1.6F);
}

// Null while the scene has no HUD, which both callers check.
MenuItem* achievementButton(StartScene* scene) {
  return scene->getHud() ? scene->getHud()->getNavigationButton(HomeTag::kAchievementButton) : nullptr;
}

// Gives whether the badge is new.
bool markAchievements(StartScene* scene, const char* picture, int tag) {
  // A badge already up is left alone and reported as not new, which keeps it from popping in at
  // each refresh.
  MenuItem* button = achievementButton(scene);
  if (!button || button->getChildByTag(tag)) return false;
  // The two achievement badges exclude each other, so the other kind goes before this one comes.
  HudBadges::removeAllAchievementsIcon(scene);
  popIn(button, picture, tag);
  return true;
}

}  // namespace

void shakeEffect(Node* node) { pulse(node, 0.2F, 0.9F, 1); }

void shakeEffect2(Node* node) { pulse(node, 0.25F, 0.98F, 1); }

namespace HudBadges {

void addRecordNewIcon(StartScene* scene) {
  const HomeHud* hud = scene->getHud();
  if (!hud) return;
  Audio::playEffect(kAlertSound);
  popIn(hud->getNavigationButton(HomeTag::kRecordButton), "newRecord.png", HomeTag::kNewRecordBadge);
  // The record button is out of sight while folded, so the menu button stands in for it. A badge
  // already there stays as it is, while the one on the record button pops in anew each time.
  if (!hud->isNavigationOpen() && !hud->getMenuButton()->getChildByTag(HomeTag::kNewRecordBadge)) {
    popIn(hud->getMenuButton(), "newRecord.png", HomeTag::kNewRecordBadge);
  }
}

void addReinforceNewIcon(StartScene* scene) {
  const HomeHud* hud = scene->getHud();
  if (!hud) return;
  Audio::playEffect(kAlertSound);
  const std::size_t requests = MyGameInfo::getInstance()->reinforceRequests.size();
  showRequestCount(hud->getNavigationButton(HomeTag::kDiplomacyToggle), requests);
  // The menu button's count is touched only while folded; opening the navigation clears it.
  if (!hud->isNavigationOpen()) showRequestCount(hud->getMenuButton(), requests);

  Node* frame = hud->getAvatarFrame();
  if (requests == 0 && frame->getChildByTag(HomeTag::kAllianceBadge)) frame->removeChildByTag(HomeTag::kAllianceMark);
}

void refreshAchievementsTip(StartScene* scene) {
  switch (MyGameInfo::getInstance()->getAchievementMark()) {
    case MyGameInfo::AchievementMark::Completed: return addAcievementsCompletetIcon(scene);
    case MyGameInfo::AchievementMark::TimeLimited: return addTimeLimitAcievementsCompletetIcon(scene);
    case MyGameInfo::AchievementMark::None: return removeAllAchievementsIcon(scene);
  }
}

// The alert sounds only when the badge is new, so repeated refreshes stay quiet. The time-limited
// kind comes without a sound.
void addAcievementsCompletetIcon(StartScene* scene) {
  if (markAchievements(scene, "completedFlagIcon.png", HomeTag::kAchievementBadge)) Audio::playEffect(kAlertSound);
}

void addTimeLimitAcievementsCompletetIcon(StartScene* scene) {
  markAchievements(scene, "hasLimitTimeAchievementIcon.png", HomeTag::kTimeLimitBadge);
}

void removeAllAchievementsIcon(StartScene* scene) {
  MenuItem* button = achievementButton(scene);
  if (!button) return;
  // Nothing but a log entry: both removals below run regardless.
  if (!button->getChildByTag(HomeTag::kAchievementBadge)) logDebug("newIcon IS NULL");
  button->removeChildByTag(HomeTag::kAchievementBadge);
  button->removeChildByTag(HomeTag::kTimeLimitBadge);
}

void removeMainIcon(StartScene* scene) {
  const HomeHud* hud = scene->getHud();
  if (!hud) return;
  hud->getMenuButton()->removeChildByTag(HomeTag::kNewRecordBadge);
  hud->getMenuButton()->removeChildByTag(HomeTag::kReinforceBadge);
}

}  // namespace HudBadges
