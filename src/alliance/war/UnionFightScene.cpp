/*
 * Builds the war screen and turns the player's actions into server requests. Buttons and confirmed
 * questions lead to sendHttpConnect, which picks the request for a WarAction and fills in the user
 * and the choices kept in info. Answers do not return here: UnionFightSceneTrigger receives them,
 * updates info, opens the views over the map and removes the wait layer.
 */
#include "alliance/war/UnionFightScene.h"

#include "alliance/UnionWar.h"
#include "alliance/war/MyUnionFightMap.h"
#include "alliance/war/UnionFightSceneTrigger.h"
#include "alliance/war/WarViews.h"
#include "base/MapDressing.h"
#include "data/MyGameInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Overlays.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

constexpr int kDrawPrice = 50;
constexpr int kSkillCooldown = 10;
constexpr char kLeaveQuestion[] = "副官：\n    确定要暂时离开战场么？";

// Disables a skill's button behind a sweeping shade and a number of seconds.
void startCooldown(MenuItem* button) {
  // The button comes back after the countdown, whatever the server answers to the action.
  button->setEnabled(false);
  // Shade and number hang on one node, so a single removal clears both along with the timer.
  Node* cover = button->add(Node::create(), button->getContentSize().center(), 1);
  Sprite* shade = createTinted("ui/whiteImage.jpg", Color::Black);
  shade->setOpacity(130);
  ProgressTimer* sweep = cover->add(ProgressTimer::create(shade), {});
  sweep->stretchTo(button->getContentSize());
  sweep->runAction(act::progressFromTo(kSkillCooldown, 0, 100));

  Label* count = cover->add(Label::create(std::to_string(kSkillCooldown), 30, Color::Yellow), {});
  // The label's own text is the counter: it starts at 10, and the tenth tick reaches 0 and frees
  // the button.
  const auto countDown = [button, cover, count] {
    const int left = std::stoi(count->getString()) - 1;
    count->setString(std::to_string(left));
    if (left > 0) return;
    button->setEnabled(true);
    // Has to be the last step, since it removes the node on which this callback is scheduled.
    cover->removeFromParent();
  };
  cover->schedule("cooldown", 1, countDown);
}

}  // namespace

Scene* UnionWar::createScene(int challengeRoomId) { return make<UnionFightScene>(challengeRoomId); }

UnionFightScene::UnionFightScene(int challengeRoomId) {
  // Loaded before anything is built, as the map, clouds and buttons may draw on these sheets. The
  // qualified name states that this class's own version runs during construction.
  UnionFightScene::loadResource();
  // The back key asks the same question as the leave button.
  map_ = MyUnionFightMap::create([this] { unionFightView(kLeaveQuestion, WarAction::Leave); });
  addChild(map_);
  addOpeningClouds(this);
  addButtons();
  // Registered before the requests below are sent, so that a listener is there for their replies.
  trigger_.reset(make<UnionFightSceneTrigger>(this));

  MyHttpConnection* server = MyHttpConnection::getInstance();
  server->sendUnionChallengeSoldierList();
  server->sendLoadingSucc(MyGameInfo::getInstance()->unionBean.unionId, challengeRoomId);
}

// Defined here, where MyUnionFightMap is a complete type; the header only declares it.
UnionFightScene::~UnionFightScene() = default;

MyUnionFightMap& UnionFightScene::getMap() const { return *map_; }

void UnionFightScene::loadResource() {
  // The two sfx sheets bear the names of the explosions that the map's troops use.
  for (const char* sheet : {"ui/unionUI.plist", "ui/background.plist", "ui/cloudnew.plist", "map/battleFront.plist",
                            "sfx/microboom1.plist", "sfx/antitankBoom.plist"}) {
    SpriteFrameCache::getInstance()->addSheet(sheet);
  }
}

void UnionFightScene::addButtons() {
  using enum WarAction;
  MyHttpConnection* server = MyHttpConnection::getInstance();
  const auto leaveSeat = [this, server] {
    // Sends the old room and resets it to -1 in one step, so later requests no longer name a room
    // the player has left. The list of rooms is then requested for a new choice.
    server->sendRemoveUionfitUser(LumetNative::userId(), std::exchange(info.roomId, -1));
    sendHttpConnect(RoomList);
  };
  Menu* menu =
      add(MyPriorityMenu::create(TouchPriority::Confirm,
                                 {createLabelledButton("离 开", [this] { unionFightView(kLeaveQuestion, Leave); }),
                                  createLabelledButton("战 绩", [this] { sendHttpConnect(EndRoom); }),
                                  createLabelledButton("选择战区", [this] { sendHttpConnect(RoomList); }),
                                  createLabelledButton("排 行", [this] { sendHttpConnect(Ranking); }),
                                  createLabelledButton("退 出", leaveSeat)}),
          {winCenter().x, winSize().height - 40}, 1);
  menu->alignItemsHorizontally(10);

  static constexpr std::pair<const char*, WarAction> kSkills[] = {
      {"技能", Skill}, {"集合", Close}, {"驻扎", Hold}, {"进攻", Forward}, {"撤退", Retreat}};
  Menu* skills = add(MyPriorityMenu::create(TouchPriority::Confirm), {winCenter().x, 45}, 1);
  for (const auto& [caption, action] : kSkills) {
    skills->addChild(createLabelledButton(caption, [this, action](MenuItem* button) {
      // The cooldown starts with the tap, before the action is sent, which rules out a quick
      // second tap.
      startCooldown(button);
      sendHttpConnect(action);
    }));
  }
  skills->alignItemsHorizontally(10);
}

void UnionFightScene::showWait(std::string_view text) {
  // Removes an earlier wait layer first, so that two never lie on top of each other.
  removeChildByTag(kWaitTag);
  Menu* wait = MyUtil::getWaitLayer(text);
  // In front of the views, whose widgets come before an ordinary wait layer.
  wait->setTouchPriority(TouchPriority::Tip);
  addChild(wait, 1000, kWaitTag);
}

// The action is sent only if the player confirms. The question is taken down first, because the
// action may open another view or leave the scene.
void UnionFightScene::unionFightView(std::string_view question, WarAction action) {
  WarViews::showQuestion(*this, question, [this, action] {
    removeChildByTag(kTipTag);
    sendHttpConnect(action);
  });
}

void UnionFightScene::sendHttpConnect(WarAction action) {
  MyHttpConnection& server = *MyHttpConnection::getInstance();
  const int user = LumetNative::userId();
  // Read anew on each call; it is -1 as long as no room is chosen.
  const int room = info.roomId;
  switch (action) {
    using enum WarAction;
    case Close: return removeChildByTag(kTipTag);
    case Forward: return server.sendUionFightforward(user, room);
    case Retreat: return server.sendUionFighttreat(user, room);
    case Hold: return server.sendUionFightstop(user, room);
    case Skill: return server.sendUionFightjineng(user, room);
    case Reconnect: return server.sendUionftroomreload(user, room);
    case Reborn: return server.sendUionftreborn(user, room);
    case EndRoom: return server.sendUionFightEnd(user, room);
    case DrawFree: return server.sendRandcreator(user, 0);
    // Sends the troop last stored in info, which showDraw presets to the first one drawn.
    case ConfirmChoice: return server.sendSurecreator(user, info.creatorId);
    // The request goes out before the switch to the home scene.
    case Leave: server.sendsurderUser(user, room); return TransitonScene::switchTo(SceneCode::Home);
    // The actions that load a view put up the wait layer before sending; excuteMsg takes it down
    // on the next war reply, successful or not.
    case Ranking: showWait("正在读取排行列表"); return server.sendgetUfrank(user);
    case RoomList: showWait("正在读取战区列表"); return server.sendUionFightRoomList(user);
    case Seats: showWait("正在读取房间人员"); return server.sendUfRoomRolesList(user, room);
    case TakeSeat: showWait("正在加入房间位置"); return server.sendUionFightList(user, room, info.position);
    // Watching takes two requests: one to join as a spectator and one for the room's members,
    // whose reply opens the seats view.
    case Watch:
      showWait("正在加入房间观看列表");
      server.sendUionFightLook(user, room);
      return server.sendUfRoomRolesList(user, room);
    case Start: showWait("正在读取战斗数据"); return server.startUionFight(user, room);
    case DrawPaid:
      // Too few diamonds end the draw here with a warning and without a request. Otherwise the
      // price is taken from the local amount first; the final 1 marks the draw as paid, where
      // DrawFree sends 0.
      if (MyGameInfo::getInstance()->getDiamond() < kDrawPrice) return MyUtil::addWaringLayer("钻石不足不能随机兵种");
      MyGameInfo::getInstance()->changeResource(ResourceType::kDiamond, -kDrawPrice);
      return server.sendRandcreator(user, 1);
  }
}
