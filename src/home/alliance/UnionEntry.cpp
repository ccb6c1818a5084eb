// The way into the alliance window, and the badge under the avatar.

#include "alliance/UnionEventHandler.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Tips.h"
#include "home/AllianceEntry.h"
#include "home/HomeHud.h"
#include "home/StartScene.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"

namespace AllianceEntry {
namespace {

constexpr int kUnlockLevel = 14;
constexpr float kNameWidth = 120;

Node* createBadge(const UnionBean& alliance) {
  Sprite* badge = Sprite::create("unionAvatar.png");
  badge->setScale(1.2F);
  const float middle = badge->getHeight() / 2;
  Label* name = badge->add(Label::create(alliance.name, 22), {102, middle});
  // Shrinks long names and never enlarges short ones: a width of 200 gives 120 / 200 = 0.6, a
  // width of 100 gives 1.
  name->setScale(kNameWidth / std::max(kNameWidth, name->getWidth()));
  badge->add(Sprite::create(alliance.emblem), {22, middle - 10})->setScale(0.4F);
  badge->setTag(HomeTag::kAllianceBadge);
  return badge;
}

void removeBadge(const StartScene* scene) {
  // Before there is a HUD there is no avatar frame, and nothing to remove.
  if (const HomeHud* hud = scene->getHud()) hud->getAvatarFrame()->removeChildByTag(HomeTag::kAllianceBadge);
}

}  // namespace

// Checks the level first, then the liaison centre on the map, and stops at the first that fails
// with a message of its own. Level 13 is turned away and 14 passes. Past both checks the wait
// notice goes up, to be taken down by toUnionMainUI once the lookup has answered.
void toUnionCallBack(StartScene* scene) {
  if (MyGameInfo::getInstance()->getLevel() < kUnlockLevel) {
    return scene->addChild(MyUtil::getNolvDialog("联盟", kUnlockLevel), 2);
  }
  scene->cancelAllDialog();
  Audio::playEffect("sounds/sfx_union.mp3");
  if (!scene->getMap()->getChildByTag(BuildingTag::kLiaisonCentre)) {
    return scene->showTip("需要创建联络中心方可加入联盟！", 2);
  }
  scene->showWait("努力加载中");
  lookUpAndOpen(scene);
}

void toUnionFromBattleRecord(StartScene* scene) {
  // The tab is set before the entry, because the window opens later, from the lookup's callback.
  unionEventHandler()->targetTabId = UnionTab::Captives;
  toUnionCallBack(scene);
}

void lookUpAndOpen(StartScene* scene) {
  MyHttpConnection::getInstance()->readUnionByMovraId(guarded(scene, [scene] { toUnionMainUI(scene); }));
}

void toUnionMainUI(StartScene* scene) {
  scene->removeWaitMenu();
  scene->cancelAllDialog();
  unionEventHandler()->reopen();
}

void showUnionBadge(StartScene* scene) {
  // The old badge goes first in any case. That prevents a second one after a change, and leaves
  // none when the alliance name is empty.
  removeBadge(scene);
  const UnionBean& alliance = MyGameInfo::getInstance()->unionBean;
  if (alliance.name.empty()) return;
  if (const HomeHud* hud = scene->getHud()) {
    // Its centre on the frame's bottom edge: lower, it would cover the first side button.
    hud->getAvatarFrame()->addAnchored(createBadge(alliance), Anchor::Left, {});
  }
}

void addUnionLayerInAvatar(StartScene* scene) {
  showUnionBadge(scene);
  TQChatHandler::getInstance()->sendAddOwnUnion();
}

}  // namespace AllianceEntry
