/*
 * Runs the whole home scene: it builds a base, feeds in server replies as JSON envelopes, taps
 * what is on screen and checks the map, the dialogs and the player's data. A test usually calls
 * enter() first, which shows the scene and lets it settle, and then receive() or tap(), with time
 * passing in between so that messages and animations take effect. Player data lives in singletons
 * outside the scene, so a test sets the amounts it depends on itself.
 */
#include "home/StartScene.h"

#include <functional>
#include <set>
#include <tuple>

#include "base/MyBuilding.h"
#include "base/MyGameFactory.h"
#include "base/MyMap.h"
#include "base/TombstoneStates.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/UnionChallengeState.h"
#include "data/records/BaseRecords.h"
#include "data/replies/BuildingReplies.h"
#include "data/rules/Levels.h"
#include "engine/core/Format.h"
#include "engine/text/GlyphLabels.h"
#include "engine/ui/TextField.h"
#include "framework/bus/MyCallbackUtil.h"
#include "home/HomeHud.h"
#include "home/HudBadges.h"
#include "home/Mail.h"
#include "home/Shop.h"
#include "net/connection/ReplyRouting.h"
#include "shell/transition/SheetGroups.h"
#include "tests/support/StageTest.h"

namespace {

using namespace BuildingTag;

class StartSceneTest : public StageTest {
 protected:
  StartSceneTest() {
    // The sheets and the catalogue come before any scene, because the buildings and buttons made
    // later are drawn and looked up from them.
    loadCommonSheets();
    loadSheets(SheetGroups::kHome);
    MyJsonUtil::loadBuiltInCatalogue();
  }

  // The headquarters and a row of these.
  void enter(const std::vector<int>& tags = {}) {
    HomeBase base{.buildings = {{.id = 1, .tag = kHeadquarters, .x = 29.5, .y = 29.5}}};
    // The headquarters has id 1, so the row starts at 2. An x of 3 times the id keeps the
    // buildings apart: 6, 9, 12 and so on.
    for (int id = 2; const int tag : tags) {
      base.buildings.push_back({.id = id, .tag = tag, .x = static_cast<float>(3 * id), .y = 5});
      ++id;
    }
    home = StartScene::create(base);
    Director::getInstance()->replaceScene(home);
    seconds(2);
  }

  // Counts direct children of the map only, not nodes inside a building.
  int count(int tag) const {
    return static_cast<int>(std::ranges::count(home->getMap()->getChildren(), tag, &Node::getTag));
  }

  static void receive(const std::string& envelope) {
    // Takes the path of a real reply, from envelope to message to its receivers. The half second
    // gives dialogs time to open or close.
    getMessageByCommander(envelope)->sendMsg();
    seconds(0.5F);
  }

  // Weak, so the fixture does not keep a scene alive that the Director has let go.
  Weak<StartScene> home;
};

TEST_F(StartSceneTest, ProducersBeyondTheSharedLimitAreSoldOrdinaryOnesFirst) {
  // Both kinds of refinery share their limits, 1 + 1 = 2 places. The base below has three, so one
  // ordinary refinery has to go and the super one stays.
  for (ServerBuilding& row : MyGameInfo::getInstance()->serverBuildings.rows) {
    if (row.tag == kOilRefinery || row.tag == kSuperOilRefinery) row.lvLimiteCount = 1;
  }
  ASSERT_EQ(MyUtil::getResourceFactoryTotalLimitCount(kOilRefinery), 2);
  enter({kOilRefinery, kOilRefinery, kSuperOilRefinery, kSteelMill, kSteelMill, kSteelMill, 999});
  EXPECT_EQ(count(kOilRefinery), 1);
  EXPECT_EQ(count(kSuperOilRefinery), 1);
  EXPECT_EQ(count(kSteelMill), 3) << "a limit of 0 is none";
}

TEST_F(StartSceneTest, TheDemonstrationBaseFindsRoomForItsScenery) {
  struct Demonstration : StartScene {
    // Calls init() directly, so the scene starts without a HomeBase and fills its own map.
    Demonstration() { StartScene::init(); }
  };
  home = make<Demonstration>();
  Director::getInstance()->replaceScene(home);
  seconds(1);
  EXPECT_EQ(count(kHeadquarters), 1);
  // All thirty stones have to be placed: one left out for want of a free spot would show here.
  EXPECT_EQ(count(kSmallStone), 30);
  EXPECT_EQ(count(kDamagedLiaisonCentre), 1);
}

TEST_F(StartSceneTest, AnotherDialogTakesThePlaceOfTheAchievements) {
  enter();
  tap("achievementIcon.png");
  ASSERT_TRUE(home->getChildByTag(HomeTag::kAchievements));
  home->toCreateCallBack();
  EXPECT_FALSE(home->getChildByTag(HomeTag::kAchievements));
}

TEST_F(StartSceneTest, ShieldsAddUpAndEndWhenBroken) {
  enter();
  home->addProtectShild(3600);
  home->addProtectShild(3600);
  // 3600 + 3600 seconds, shown as hours, minutes and seconds without padding.
  EXPECT_TRUE(findShown("2.0.0"));
  home->setProtectShild(0);
  EXPECT_FALSE(findShown("defendButton.png"));
  // After the break the count starts from nothing, so none of the earlier two hours may come back.
  home->addProtectShild(5);
  EXPECT_TRUE(findShown("0.0.5"));
}

TEST_F(StartSceneTest, ARefusalEndsTheWaitAndSaysWhy) {
  enter();
  for (const std::string route : {"union.getByMovraId", "union.publishNotice", "mission.finished", "user.getUserInfo",
                                  "store.allMerch", "user.updateNickname"}) {
    home->showWait("稍候");
    receive(R"({"succ": false, "msg": "不行", "cmd": ")" + route + "\"}");
    EXPECT_FALSE(home->getChildByTag(HomeTag::kWait)) << route;
    EXPECT_TRUE(findShown("不行")) << route;
    // Closes the notice before the next route, or findShown would find this one again and the
    // check would prove nothing.
    tap("dialogkonw.png");
  }
}

TEST_F(StartSceneTest, TheAllianceLookupCallsBackOnlyWhenItSucceeds) {
  enter();
  int calls = 0;
  const auto answer = [&](const char* succ) {
    // The tag returned here travels in the envelope as funcTag, which is how the reply finds its
    // callback. Each answer registers a new one, so the refused lookup cannot use up the callback
    // of the next.
    const std::string tag = MyCallbackUtil::getInstance()->addCallback("lookup", [&calls] { ++calls; });
    receive(strf(R"({"cmd": "union.getByMovraId", "succ": %s, "funcTag": "%s", "details": {"refuseDiaNum": 7.9,
                     "userUnion": {"name": "铁血", "oil": 5000000000}, "challengeUnions": [{"unionId": 4}]}})",
                 succ, tag));
  };
  answer("false");
  EXPECT_EQ(calls, 0);
  answer("true");
  EXPECT_EQ(calls, 1);
  // Five thousand million does not fit 32 bits, so the amount must not pass through an int on its
  // way. The 7.9 below, in contrast, is cut to 7.
  EXPECT_EQ(MyGameInfo::getInstance()->unionBean.oil, 5000000000);
  EXPECT_EQ(UnionChallengeState::getInstance()->refuseDiaNum, 7);
  EXPECT_EQ(UnionChallengeState::getInstance()->chaUnionBeans.at(0).unionId, 4);
}

TEST_F(StartSceneTest, ANameOfMoreThanEighteenBytesIsRefusedAboveTheDialog) {
  enter();
  home->toChangeName(3);
  tap("ui/serverMetalEditText.png");
  ASSERT_TRUE(TextField::focused());
  // Six Chinese characters of three UTF-8 bytes and one letter make 19 bytes. Deleting the letter
  // leaves 18, the most that is allowed.
  TextField::focused()->insert("一二三四五六x");
  tap("dialogsure.png");
  seconds(1);
  ASSERT_TRUE(findShown("6个中文字符"));
  // The notice lies above the prompt and the prompt stays open, so once the notice is closed the
  // same field takes the correction.
  tap("dialogkonw.png");
  tap("ui/serverMetalEditText.png");
  TextField::focused()->deleteBackward();
  tap("dialogsure.png");
  EXPECT_FALSE(home->getChildByTag(HomeTag::kPrompt));

  // The accepted name comes back in msg: the scene shows that text and ends the wait begun when
  // the name was sent.
  receive(R"({"cmd": "user.updateNickname", "succ": true, "msg": "一二三四五六"})");
  EXPECT_TRUE(findShown("一二三四五六"));
  EXPECT_FALSE(home->getChildByTag(HomeTag::kWait));
}

// U+202E would turn the rest of the line around wherever the name is shown, and so let it pose as another.
TEST_F(StartSceneTest, ANameWithAControlOfDirectionIsRefusedBeforeItIsSent) {
  enter();
  home->toChangeName(3);
  tap("ui/serverMetalEditText.png");
  ASSERT_TRUE(TextField::focused());
  TextField::focused()->insert("老\u202E李");
  tap("dialogsure.png");
  seconds(1);
  EXPECT_TRUE(findShown("昵称中不能有控制字符"));
  EXPECT_TRUE(home->getChildByTag(HomeTag::kPrompt));
  // The wait would show that a request had gone out. Its absence, with the prompt still open,
  // means the name was stopped on this side.
  EXPECT_FALSE(home->getChildByTag(HomeTag::kWait));
}

// A price below 0 passes any check of what the player has, and a charge below 0 would give diamonds.
TEST_F(StartSceneTest, APriceBelowZeroIsRefusedWhenBuyingAndWhenCharged) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  player.setExperienceNoFx(MyUtil::getExperienceByLevel(10));
  enter();
  // A small, known balance, so that any change by either path below is visible.
  player.setDiamond(50);
  home->toShopCallBack();
  seconds(1);
  receive(R"({"cmd": "store.allMerch", "succ": true, "details": {"cards": [{"type": 1, "shopTag": 9, "resourceTag": 5,
             "cost": -100000, "nameStr": "赠品", "displaySpriteStr": "diamond.png"}]}})");
  tap("shopBoughtLabel_2.png");
  // Presses the confirming button by its distance from the window's centre, so this offset has to
  // follow the dialog's layout.
  tap(winCenter() + Point{140, -105});
  seconds(0.5F);
  EXPECT_TRUE(findShown("数据异常"));
  // The purchase notice would mean that the order had been sent.
  EXPECT_FALSE(findShown("正在购买商品"));
  tap("dialogkonw.png");

  // The reply names a resource and an amount. Subtracting -177 from 50 would leave 227, so the
  // charge must be dropped and not just reported.
  receive(R"({"cmd": "store.buyNewStore", "succ": true, "msg": "5:-177"})");
  EXPECT_TRUE(findShown("数据异常"));
  EXPECT_EQ(player.getResource(ResourceType::kDiamond), 50);
}

// A push may show its tip while a page or a dialog is up, and the tip takes every touch: drawn behind them, it would
// leave the player before buttons that do nothing.
TEST_F(StartSceneTest, TipsOfPushesShowInFrontOfWhatIsOpen) {
  constexpr const char* kThanks = R"({"cmd": "push.diamond", "succ": true, "msg": "600钻石已经送到，您现在是VIP1。",
                                      "details": {"diamond": 800, "vipexperience": 60, "isFirst": 1}})";
  constexpr const char* kExpired = R"({"cmd": "push.sessionExpired"})";
  struct Case {
    int vipExperience;
    bool mailOpen;
    bool charging;
    const char* push;
    const char* tip;
  };
  for (const auto& [vipExperience, mailOpen, charging, push, tip] : {
           // A first top-up: its poster stays up while the host takes the payment.
           Case{0, false, true, kThanks, "钻石已经送到"},
           // Later ones go straight to the host, here from the resource bar that stays at hand beside the mail frame.
           Case{60, true, true, kThanks, "钻石已经送到"},
           Case{60, true, false, kExpired, "你的网络不给力啊"},
       }) {
    // Set before enter(), since 0 makes the top-up a first one and brings up the poster, while 60
    // skips it.
    MyGameInfo::getInstance()->vipExperience = vipExperience;
    enter();
    if (mailOpen) Mail::toDisplaySessionDetailInstant(home, 7, "老王");
    if (charging) Shop::toDisplayCharge(home);
    seconds(0.5F);
    const char* opened = mailOpen ? "与『老王』的会话" : "ui/chargePost.png";
    // Looked up before the push and used after it, so the page has to stay open while the tip
    // appears.
    Node* below = findShown(opened);
    ASSERT_TRUE(below) << opened;
    receive(push);
    Node* above = findShown(tip);
    ASSERT_TRUE(above) << tip;

    const auto& drawn = home->getChildren();
    // Climbs from a node to its ancestor directly under home and returns that ancestor's index
    // among the children. Children further back in the list are drawn in front, so the tip's index
    // has to be larger. Both nodes must lie under home, because the climb has no other end.
    const auto place = [&](Node* node) {
      while (node->getParent() != home.get()) node = node->getParent();
      return std::ranges::find_if(drawn, [node](const Ref<Node>& child) { return child.get() == node; }) -
             drawn.begin();
    };
    EXPECT_GT(place(above), place(below)) << tip << " over " << opened;
  }
}

TEST_F(StartSceneTest, TheFoldedMenuRepeatsABadgeUntilItIsSpread) {
  enter();
  HomeHud* hud = home->getHud();
  hud->showNavigation(false);
  HudBadges::addRecordNewIcon(home);
  // While the menu is folded its buttons are out of sight, so the menu button carries a copy of
  // the badge. Spreading the menu removes the copy and leaves the badge on the record button.
  EXPECT_TRUE(hud->getMenuButton()->getChildByTag(HomeTag::kNewRecordBadge));
  hud->toshowScene();
  EXPECT_FALSE(hud->getMenuButton()->getChildByTag(HomeTag::kNewRecordBadge));
  EXPECT_TRUE(hud->getNavigationButton(HomeTag::kRecordButton)->getChildByTag(HomeTag::kNewRecordBadge));
}

TEST_F(StartSceneTest, APushedTombstoneIsAddedOnceAndThenRefilled) {
  enter();
  // The two pushes differ in id as well as in store, 100 and then 900, but name the same spot. One
  // tombstone must remain, holding 900 and not the sum of 1000.
  for (const int store : {100, 900}) {
    receive(strf(R"({"cmd": "building.addOrUpdateBuilding", "succ": true,
                     "details": {"id": %d, "tag": 10, "sid": 22, "x": 9, "y": 9, "arg0": %d}})",
                 store, store));
  }
  ASSERT_EQ(count(kTombstone), 1);
  const MyState* state = home->getMap()->getChildByTag<MyBuilding>(kTombstone)->getCurrentState();
  // The cast to a reference throws if the building is in another state, so it checks the state as
  // well.
  EXPECT_EQ(dynamic_cast<const GarbageCollectionNormalState&>(*state).getResourceCount(), 900);
}

TEST_F(StartSceneTest, TheFiguresOfNeighbouringTombstonesRecycledTogetherNeverCoverOneAnother) {
  HomeBase base{.buildings = {{.id = 1, .tag = kHeadquarters, .x = 29.5, .y = 29.5},
                              {.id = 2, .tag = kRecyclingCentre, .level = 10, .x = 36.5, .y = 29.5}}};
  // Ids 3 to 12 go to ten refineries, and the tombstones carry on from 13.
  for (int id = 3; id < 13; ++id) base.buildings.push_back({.id = id, .tag = kOilRefinery, .x = 4.0F * id, .y = 5});
  // Side by side on the screen, and one a row lower.
  for (const auto& [id, x, y, store] : {std::tuple{13, 20, 30, 40000}, {14, 21, 29, 20000}, {15, 21, 31, 60000}}) {
    base.buildings.push_back({.id = id,
                              .tag = kTombstone,
                              .sid = BuildingStateId::kTombstone,
                              .x = static_cast<float>(x),
                              .y = static_cast<float>(y),
                              .arg0 = static_cast<float>(store)});
  }
  // Repeats the steps of enter(), which takes only tags and could not set a level, a state or a
  // store.
  home = StartScene::create(base);
  Director::getInstance()->replaceScene(home);
  seconds(2);
  tap("ghostButton.png");
  seconds(0.5F);
  tap("确认回收");

  // The digits of every figure now up, in window points.
  const auto figures = [this] {
    std::vector<std::pair<const Node*, Rect>> shown;
    // A std::function, because the walk calls itself for the children. An invisible node ends the
    // walk for its whole branch, so figures under a hidden parent are left out.
    const std::function<void(const Node&)> walk = [&](const Node& node) {
      if (!node.isVisible()) return;
      const auto* label = dynamic_cast<const AtlasLabel*>(&node);
      // The leading slash tells these figures from the other number labels on the map.
      if (label && label->getString().starts_with("/")) {
        const Rect box = label->getBoundingBox();
        // The bounding box is in the parent's coordinates. Both corners are converted, so scaling
        // on the way up is included in the size.
        const Point corner = node.getParent()->toWorld(box.origin);
        const Point far = node.getParent()->toWorld({box.maxX(), box.maxY()});
        shown.emplace_back(&node, Rect{corner, Size(far.x - corner.x, far.y - corner.y)});
      }
      for (const Node* child : node.getChildren()) walk(*child);
    };
    walk(*home->getMap());
    return shown;
  };
  // Collects each label once over the ten seconds, however many frames it is up.
  std::set<const Node*> seen;
  for (int frame = 0; frame < 10 * 60; ++frame) {
    const auto shown = figures();
    for (size_t a = 0; a < shown.size(); ++a) {
      seen.insert(shown[a].first);
      // Starting at a + 1 compares each pair once and no label with itself.
      for (size_t b = a + 1; b < shown.size(); ++b) {
        ASSERT_FALSE(shown[a].second.intersects(shown[b].second)) << "frame " << frame;
      }
    }
    frames(1);
  }
  // Three tombstones with three figures each. This also keeps the test from passing when no figure
  // appears and there is nothing to compare.
  EXPECT_EQ(seen.size(), 3 * 3) << "oil, experience and glory of each";
}

// The defend button takes the view to the attackers while a building's bar, which had brought the building into sight,
// is open: when the bar then closes, the view stays on the attackers.
TEST_F(StartSceneTest, ABarThatClosesAfterTheDefendButtonLeavesTheViewOnTheAttackers) {
  enter();
  MyMap& map = *home->getMap();
  auto* mill = MyGameFactory::createBuildingByBean({.id = 9, .tag = kSteelMill, .x = 24, .y = 22});
  map.addChild(mill);
  // A lambda and not a stored point, because the place on screen changes whenever the map moves.
  const auto onScreen = [&] { return map.toWorld(map.transTiledToMap(mill->getPositionByTiled())); };
  // Under the resource bar.
  map.setPositionByCheckBound(map.getPosition() + Point{0, winSize().height - 10 - onScreen().y});
  tap(onScreen());
  seconds(1);
  // These two make sure that the bar is open and has moved the map. Without that, the closing
  // below would have nothing to undo and the test would pass for no reason.
  ASSERT_TRUE(mill->isActive());
  ASSERT_NE(map.awayFromRest(), Point());

  receive(R"({"cmd": "gameData.getCPUWar", "succ": true, "details": {"attackerTag": 12, "attackerCount": 120,
              "CPUWarLevel": 1, "CPUWarMaxLevel": 4, "attackerDirection": 2, "attackerNickname": "流寇"}})");
  tap("defendButton.png");
  seconds(3);
  // Read after three seconds, when the trip to the attackers is over, so that a map still moving
  // is not taken for a jump back.
  const Point onAttackers = map.getPosition();
  // Closes the mill's bar. The shift that was made for the mill must not be taken back now that
  // the view has gone elsewhere.
  map.cancelAllBuilding();
  seconds(1);
  EXPECT_FALSE(mill->isActive());
  EXPECT_EQ(map.getPosition(), onAttackers);
}

}  // namespace
