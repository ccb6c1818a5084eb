/*
 * Builds the home screen, holds its map, HUD, side buttons and dialogs, and takes the player out
 * of it again. create() leads through init() to initControl(), which starts the triggers, the
 * music, the order polling and the controls once a map is in place. The map, the resource bar and
 * the dialogs are found again by tag, so a lookup may come back empty. Requests go out through the
 * one shared connection, and both ways to another scene meet in freezeAndSwitchTo().
 */
#include "home/StartScene.h"

#include <algorithm>
#include <optional>

#include "alliance/UnionChallenge.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/records/BaseRecords.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "framework/dialogs/Overlays.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "home/Activities.h"
#include "home/AllianceEntry.h"
#include "home/BattleEntries.h"
#include "home/BattleRecords.h"
#include "home/HomeHud.h"
#include "home/HudBadges.h"
#include "home/Mail.h"
#include "home/ResourceBar.h"
#include "home/SideButtons.h"
#include "home/Tombstones.h"
#include "home/scene/HomeMap.h"
#include "home/scene/HomeTriggers.h"
#include "home/scene/ProtectShield.h"
#include "net/ChatUtil.h"
#include "net/PushTrigger.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

// Time between two requests for the server's order id, so one every three minutes.
constexpr float kOrderPollSeconds = 180;
// Experienced players start with the navigation menu folded.
constexpr int kFoldedMenuLevel = 30;

MyHttpConnection* connection() { return MyHttpConnection::getInstance(); }

}  // namespace

// The count mode is set before init() adds the buildings. The shield comes after init(), because
// it hangs on the headquarters and is not created while the map has none.
StartScene* StartScene::create(const HomeBase& base) {
  auto* scene = make<StartScene>();
  MyUtil::setCountMode(MyUtil::CountMode::Both);
  scene->init(base.buildings);
  BattleEntries::initBugei(scene, base.robDeltaTime, base.robMultipleTime);
  scene->setProtectShild(base.leaveShield);
  return scene;
}

StartScene* StartScene::running() { return as<StartScene>(runningScene()); }

StartScene::~StartScene() {
  // The buildings, which go after this, count themselves out.
  MyUtil::setCountMode(MyUtil::CountMode::Both);
  // The connection is shared and outlives the scene, so its orders are reset here.
  connection()->resetOrders();
  logDebug("StartScene released");
}

// The buildings go onto the map before initControl(), because addSideButtons() counts the
// tombstones among the map's children.
void StartScene::init(const std::vector<BuildingBean>& buildings) {
  Audio::preloadEffect("sounds/sfx_levelup.mp3");
  MyMap* map = HomeMap::addTo(this);
  HomeMap::addBuildings(map, buildings);
  HomeMap::playOpening(this, map);
  initControl();
  HudBadges::addReinforceNewIcon(this);
  HomeMap::removeSurplus(map);
  scheduleOnce("sendRequestGuide", 2, [] { connection()->sendRequestGuide(); });
}

// The counterpart of init() for a demonstration base: it takes no building list, plays no opening
// and does not schedule the guide request.
void StartScene::initUI() {
  HomeMap::addDemonstrationBase(HomeMap::addTo(this));
  initControl();
  HudBadges::addReinforceNewIcon(this);
}

// Needs a map under the scene, since addSideButtons() reads its children without a check.
void StartScene::initControl() {
  schedule("getServerOrderId", kOrderPollSeconds, [] { connection()->sendGetOrderId(); });
  Audio::playMusic(Sound::kHomeMusic, true);
  unionTrigger_.reset(UnionTrigger::create(this));
  storeTrigger_.reset(StoreTrigger::create(this));
  challengeTrigger_.reset(UnionChallenge::createTrigger());

  // Kept as a pointer and also tagged: getSideMenu() finds the layer by the tag, other methods use
  // hud_ directly.
  hud_ = add(HomeHud::create(this), {}, 0, HomeTag::kUiLayer);
  addChild(ResourceBar::create([this] { toDisplayCharge(); }), 20, HomeTag::kResourceBar);
  ChatUtil::getInstance()->addChatUI(this);
  addSideButtons();
  AllianceEntry::addUnionLayerInAvatar(this);

  connection()->sendCompleteLoadStartScene();
  connection()->readUnionByMovraId();
  // Level 29 still opens with the navigation shown, level 30 with it folded.
  hud_->showNavigation(MyGameInfo::getInstance()->getLevel() < kFoldedMenuLevel);
}

void StartScene::addSideButtons() {
  SideButtons::addDisplayQuests(this);
  // Counts the direct children of the map whose tag is the tombstone tag; the number is handed on
  // to the button.
  const auto tombstones = std::ranges::count(getMap()->getChildren(), BuildingTag::kTombstone, &Node::getTag);
  if (tombstones > 0) {
    SideButtons::addDisplayHuodong(this, Tombstones::displayMubeiInfo(this, static_cast<int>(tombstones)));
  }
  for (const HuodongBean& activity : MyGameInfo::getInstance()->adventureBeans) {
    SideButtons::addDisplayHuodong(this, Activities::getButton(this, activity));
  }
  const auto isUnread = [](const MailBean& conversation) {
    logDebug("tMailBean->getUnreadCount() :%d", conversation.newCount);
    return conversation.newCount > 0;
  };
  // One conversation with a new message is enough, and any_of stops there, so the log line may not
  // appear for the later ones.
  if (std::ranges::any_of(PushTrigger::getInstance()->mailSessions, isUnread)) Mail::addMailTipButton(this);
}

void StartScene::onEnterTransitionFinished() {
  TQBaseScene::onEnterTransitionFinished();
  HudBadges::refreshAchievementsTip(this);
  UnionChallenge::init(this);
}

MyMap* StartScene::getMap() const { return getChildByTag<MyMap>(HomeTag::kMap); }

HomeHud* StartScene::getHud() const { return hud_; }

Menu* StartScene::getSideMenu() const {
  const Node* layer = getChildByTag(HomeTag::kUiLayer);
  return layer ? layer->getChildByTag<Menu>(HomeTag::kSideMenu) : nullptr;
}

// Gives the smallest world rectangle around the usable side buttons, or an empty one if the menu
// is missing, hidden or has no such button. With 80 by 80 buttons centred at world points (100,
// 100) and (100, 200), the low corners are (60, 60) and (60, 160), and the box starts at (60, 60)
// and measures 80 by 180.
Rect StartScene::getSideButtonsBox() const {
  const Menu* menu = getSideMenu();
  if (!menu || !menu->isVisible()) return {};
  // Starts without a value, so that the first button sets the box. An empty rectangle would pull
  // the low corner towards the origin.
  std::optional<Rect> box;
  for (Node* child : menu->getChildren()) {
    // A button on its way out no longer counts; one that springs in or pulses is taken at its own size.
    const auto* button = as<MenuItem>(child);
    if (!button || !button->isEnabled() || !button->isVisible()) continue;
    const Size size = button->getContentSize();
    // The position is taken as the button's centre, so half its size is subtracted to reach the
    // low corner.
    const Point low = menu->toWorld(button->getPosition()) - size.center();
    if (!box) {
      box = Rect{low, size};
      continue;
    }
    const Point from{std::min(box->minX(), low.x), std::min(box->minY(), low.y)};
    const Point to{std::max(box->maxX(), low.x + size.width), std::max(box->maxY(), low.y + size.height)};
    box = Rect{from, {to.x - from.x, to.y - from.y}};
  }
  return box.value_or(Rect{});
}

// Dialogs

void StartScene::showWait(std::string_view text, int z) { addChild(MyUtil::getWaitLayer(text), z); }

void StartScene::showTip(std::string_view text) { addChild(MyUtil::getCommonTipDialog(text)); }

void StartScene::showTip(std::string_view text, int z) { addChild(MyUtil::getCommonTipDialog(text), z); }

void StartScene::cancelTipDialog(MenuItem* button) {
  playClick();
  MyUtil::dismiss(button);
}

// Also runs when there is no HUD yet, hence the check. Removing by tag lets it close whichever of
// these dialogs are open; the resource bar comes back afterwards, as a dialog may have hidden it.
void StartScene::cancelAllDialog() {
  if (hud_) hud_->closeSecondaryMenu();
  BattleRecords::toCancelRecorder(this);
  for (const int tag :
       {HomeTag::kChatDialog, HomeTag::kTip, HomeTag::kInfoPanel, HomeTag::kBottomPanel, HomeTag::kAchievements}) {
    removeChildByTag(tag);
  }
  restoreResourceBar();
  toCancelSecond();
}

// Closes the bottom panel and clears the user object of the scene as well, which cancelAllDialog()
// leaves alone.
void StartScene::quitCreator() {
  playClick();
  removeChildByTag(HomeTag::kBottomPanel);
  restoreResourceBar();
  setUserObject(nullptr);
}

void StartScene::hideResourceBar() {
  if (Node* bar = getChildByTag(HomeTag::kResourceBar)) bar->setVisible(false);
}

void StartScene::restoreResourceBar() {
  if (auto* bar = getChildByTag<ResourceBar>(HomeTag::kResourceBar)) bar->restore();
}

void StartScene::toCancelSecond() {
  if (hud_) hud_->toCancelSecond();
}

void StartScene::dismissBuildingAllTransition() {
  if (MyMap* map = getMap()) map->cancelAllBuilding();
}

void StartScene::hiddenControlUI() {
  hud_->slideAway(true);
  if (Node* box = getChildByTag(HomeTag::kRewardBox)) box->setVisible(false);
}

// Undoes hiddenControlUI(). The reward box does not just reappear: it is put at height 570 and
// drops to 0 in a fifth of a second, with its sound.
void StartScene::displayControlUI() {
  hud_->slideAway(false);
  if (Node* box = getChildByTag(HomeTag::kRewardBox)) {
    box->setVisible(true);
    box->setPosition({0, 570});
    box->runAction(act::easeIn(act::moveTo(0.2F, {0, 0}), 2));
    Audio::playEffect("sounds/sfx_rewardBoxDrop.mp3");
  }
}

// The shield

void StartScene::addProtectShild(int seconds) { setProtectShild((shield_ ? shield_->getSeconds() : 0) + seconds); }

// A shield still in the tree only gets the new time, even if that is 0. One that has removed
// itself has no parent and is replaced, provided the time is above 0 and the headquarters is
// there. addProtectShild() comes here with the sum: 600 seconds left and 3600 more make 4200.
void StartScene::setProtectShild(int seconds) {
  if (shield_ && shield_->getParent()) return shield_->setSeconds(seconds);
  Node* headquarters = getMap() ? getMap()->getChildByTag(BuildingTag::kHeadquarters) : nullptr;
  if (seconds > 0 && headquarters) shield_ = headquarters->add(ProtectShield::create(seconds), {});
}

// Leaving

void StartScene::updateMyData() { connection()->sendUpdateGameData(); }

void StartScene::doPause() {
  updateMyData();
  // The game may be suspended before the queue is looked at again.
  if (MyHttpConnection::isConn()) connection()->sendbyPipline();
  // Records that the pause is the reason for a disconnect.
  PushTrigger::getInstance()->disconnectReason = DisconnectReason::Paused;
}

// The player's data is handed to the connection before the log out.
void StartScene::doLogout() {
  updateMyData();
  PushTrigger::getInstance()->logOut();
}

void StartScene::doSaveToExit() {
  logDebug("发送中。。");
  doLogout();
}

bool StartScene::confirmExit() { return exitPress_.press(*this); }

// The dialogs and the creator close on every call, but the exit goes on only if confirmExit()
// agrees. Saving and logging out then follow a tenth of a second later.
void StartScene::toExit() {
  cancelAllDialog();
  quitCreator();
  if (!confirmExit()) return;
  Audio::stopMusic();
  scheduleOnce(&StartScene::doSaveToExit, 0.1F);
}

// Unlike leaveFor(), this sends no game data before it loads the home scene again.
void StartScene::toRefreshStartScene() {
  logDebug("---StartScene::toRefreshStartScene()被调用---");
  playClick();
  freezeAndSwitchTo(SceneCode::Home, {});
}

void StartScene::leaveFor(int sceneCode, TransitonScene::Payload payload) {
  updateMyData();
  freezeAndSwitchTo(sceneCode, std::move(payload));
}

// The last step of every switch made here. Callers that want the player's data sent must do so
// before, as leaveFor() does.
void StartScene::freezeAndSwitchTo(int sceneCode, TransitonScene::Payload payload) {
  Audio::stopMusic();
  // The map's timers and actions stop first, then those of the scene; without a map both steps are
  // skipped.
  if (Node* map = getChildByTag(HomeTag::kMap)) {
    map->pauseSchedulerAndActions();
    cleanup();
  }
  // The enemy's oil and iron are set to zero, so that the next scene does not start with old
  // figures.
  MyGameInfo::getInstance()->enemyOil = 0;
  MyGameInfo::getInstance()->enemyIron = 0;
  TransitonScene::switchTo(sceneCode, std::move(payload));
}
