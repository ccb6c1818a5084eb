// Screens that no button leads to, so that no journey can reach them.

#include "alliance/Captives.h"
#include "alliance/UnionEventHandler.h"
#include "alliance/UnionWar.h"
#include "alliance/captives/UnionJoinScroll.h"
#include "alliance/technology/Technology.h"
#include "alliance/window/UnionWindow.h"
#include "base/prototypes/MyComplexMap.h"
#include "base/prototypes/NewMap.h"
#include "base/prototypes/TiledMenus.h"
#include "battle/CaptiveScenes.h"
#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "data/replies/BuildingReplies.h"
#include "engine/core/Format.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/bus/TQMessage.h"
#include "framework/util/NTPTime.h"
#include "home/StartScene.h"
#include "net/PushTrigger.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/ReplyRouting.h"
#include "net/ownaccount/AccountForms.h"
#include "net/ownaccount/ServerScene2.h"
#include "net/wire/JsonNode.h"
#include "shell/bridge/HostClasses.h"
#include "shell/bridge/LumetNative.h"
#include "shell/transition/SheetGroups.h"
#include "tests/data/Fixtures.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/StageTest.h"

namespace {

// One row of the table: how to open a screen, what it must show, what is tapped on it and what the
// server must then receive.
struct Screen {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing; what they need is
  // global or static.
  void (*open)();
  std::vector<const char*> shows;
  // Tapped in this order with a second between, so a later tap may aim at what an earlier one
  // opened.
  std::vector<const char*> taps;
  // The full list of commands that follow the taps, in order. An empty list demands that nothing
  // is sent.
  std::vector<std::string> sends;
  bool connectsItself = false;  // the login screens, which refuse a connection that is open already
};

// Where the game server of the test listens.
std::string serverAddress;

// The test framework finds this by its name and prints the row with it. The printed name also
// becomes the test's name, so it must be unique and hold no blanks or punctuation.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Publishes the fixture's own tools to the openers.
struct Stage : StageTest {
  using StageTest::findShown;
  using StageTest::loadSheets;
  using StageTest::seconds;
  using StageTest::tap;
};

Ref<TQMessage> warMessage(const char* command, const char* detail, bool succ = true) {
  Ref<TQMessage> message = TQMessage::create();
  message->type = MessageType::UnionFight;
  message->cmd = command;
  message->succ = succ;
  message->detail = detail;
  return message;
}

void enterWar() {
  Director::getInstance()->replaceScene(UnionWar::createScene(7));
  for (int i = 0; i < 180; ++i) Director::getInstance()->step();
}

void answerWar(const char* command, const char* detail, bool succ = true) {
  // Posting only queues; the second call hands the message to the triggers at once, without
  // waiting for a frame.
  MyMessageManage::getInstance()->post(warMessage(command, detail, succ));
  MyMessageManage::getInstance()->excuteMsg();
}

// The time is in seconds: 65 shows as 1:05 in the list of rooms.
constexpr char kRooms[] = R"({"rooms":[{"roomId":3,"roomname":"北非战区","ccount":4,"dcount":10,"time":65}]})";
constexpr char kTypes[] = R"({"wc":[{"creatorId":11,"creatorName":"步枪兵","showText":"行动迅速","type":1,"hp":90}]})";

void answerCaptives(const char* command, const char* detail) { Captives::onReply(*warMessage(command, detail)); }

void openCaptiveCentre() {
  ui::Panel* host = runningScene()->add(ui::TouchGroup::create(-524), {})->add(ui::Panel::create(), {});
  host->setContentSize(winSize());
  SpriteFrameCache::getInstance()->addSheet("ui/resourceIcon.plist");
  Captives::assembleUnionCaptivePanel(*host);
  // One captive ally of 9 members gives the heading (1/9), and the two captives held give (2). The
  // master ids 5 and 6 let the screen of own captives pick one of them.
  answerCaptives("openCaptiveCenter", R"({"memberCount":9,
      "beenCaptiveOfUnion":[{"captiveNickname":"小豆子","masterNickname":"老狼"}],
      "captiveOfUnion":[{"captiveNickname":"二狗","masterNickname":"我","masterUserId":5},
                        {"captiveNickname":"三毛","masterNickname":"小豆子","masterUserId":6}]})");
}

// The alliances whose members may be taken, and then the members of one.
void openCaptiveAlliances() {
  openCaptiveCentre();
  // The tap comes first, since it asks for the list that the next line answers.
  Stage::tap("抓俘虏");
  answerCaptives("unions", R"({"list":[{"unionId":4,"name":"独立团"},{"unionId":5,"name":"铁军"}]})");
}

void openCaptiveMembers() {
  openCaptiveAlliances();
  Stage::tap("查看");
  // One member for each captiveState in use here: 1 can be caught, 2 shows the two scores, 3 is
  // caught already.
  answerCaptives("getMembers", R"({"members":{"list":[
      {"userId":7,"nickname":"老狼","captiveState":1,"captiveInfo":"可以抓捕","experience":1200,"power":300},
      {"userId":8,"nickname":"老虎","captiveState":2,"myself":"2/5","other":"1/5","power":9000},
      {"userId":9,"nickname":"老鹰","captiveState":3,"captiveInfo":"已被俘虏"}]}})");
}

// The rescue and the capture battle differ just in type here. A single headquarters is base
// enough, and giving up leads to the screen of a lost battle.
template <class Battle>
void loseCaptiveBattle() {
  Stage::loadSheets(SheetGroups::kBattle);
  MyJsonUtil::loadBuiltInCatalogue();
  Battle* battle = Battle::create({.buildings = {{.id = 1, .tag = BuildingTag::kHeadquarters, .x = 29.5, .y = 29.5}}});
  Director::getInstance()->replaceScene(battle);
  for (int i = 0; i < 150; ++i) Director::getInstance()->step();
  battle->surrender();
}

void fill(std::string_view placeholder, std::string_view text) {
  Stage::tap(placeholder);
  if (TextField* field = TextField::focused()) field->insert(text);
}

// The alliance window on its technology panel, which its tab does not open yet.
void openTechnology(AllianceTechnologyBean technology) {
  UnionBean& own = MyGameInfo::getInstance()->unionBean;
  own.unionId = 1;
  own.name = "铁军";
  own.emblem = "unionEmblem1.png";
  own.role = UnionRole::kLeader;
  own.oil = own.iron = own.diamond = 5000;
  technology.tag = "TONGLING";
  technology.name = "统领";
  technology.intro = "每一级都让联盟多容纳几名成员";
  technology.level = 2;
  technology.additionStr = {"成员上限 +4"};
  technology.needResource = {1, 2};
  technology.needResourceCount = {800, 600};
  // In seconds: 5400 shows as 1小时30分钟.
  technology.needTime = 5400;
  MyGameInfo::getInstance()->allianceTechnologies = {technology};

  unionEventHandler()->processUnionRequest(UnionTab::Info);
  // Swaps the panels and the tab focus by hand, information off and technology on, before the
  // panel is filled.
  unionEventHandler()->findPanel(UnionTab::Info)->setActive(false);
  const ui::Widget* window = UnionDialogs::find(UnionWindow::kWindow);
  window->find("btn_info")->setFocused(false);
  window->find("btn_tech")->setFocused(true);
  ui::Widget* panel = unionEventHandler()->findPanel(UnionTab::Technology);
  panel->setActive(true);
  UnionTechnology::assembleUnionTech(panel);
  Stage::seconds(0.5F);
  // Opens the detail dialog of the technology, so each caller starts with it on show.
  Stage::tap("LV.2");
}

AllianceTechnologyBean raisable() {
  AllianceTechnologyBean technology;
  // Having a next effect is what sets this apart from the highest level, whose row passes an empty
  // technology.
  technology.nextAdditionStr = {"成员上限 +6"};
  return technology;
}

AllianceTechnologyBean researching() {
  AllianceTechnologyBean technology = raisable();
  technology.startTime = 1000;
  // The clock and startTime count milliseconds, needTime seconds. 1,801,000 less 1,000 is 1,800
  // seconds done of 5,400, which leaves 3,600, the hour that the row expects.
  NTPTime::getInstance()->resetCurrentTime(1'801'000);
  return technology;
}

template <class Map>
Map* openMap() {
  Stage::loadSheets(SheetGroups::kHome);
  MyJsonUtil::loadBuiltInCatalogue();
  Map* map = runningScene()->add(Map::create("map/ditu002.tmx"), {});
  map->centerView();
  return map;
}

void openComplexMap() {
  MyComplexMap* map = openMap<MyComplexMap>();
  // Static, so that the button outlives this function while the map still uses it.
  static Ref<MyDeployBuildingButton> button;
  button = MyDeployBuildingButton::getComplexBuildingCard({});
  map->setDeployButton(button);
  Stage::seconds(0.1F);
  Stage::tap(winCenter());
}

// A wall piece that takes its own touches on a map of entities.
void openDeviceMap() {
  NewCreateMap* map = openMap<NewCreateMap>();
  auto* entity = make<MyEntity>();
  entity->install(make<PartInterface>(Point{28, 30}, Size{1, 1}));
  auto* wall = MyContinueTiledMenuItemSprite::create("wall1");
  // Neighbours to the left and right choose the picture wall1lr.png, which the row looks for and
  // taps.
  wall->setNeighbours({.up = false, .down = false, .left = true, .right = true});
  entity->install(make<NewMenuDevice>(wall));
  map->addChild(entity);
  map->showTip(map->transTiledToMap({26, 30}), 1, false);
  MyMenu::create(map, MyTiledMenuItemSprite::create("songshu3.png"), {30, 28});
}

// The older title scene, on one server of the local host.
ServerScene* openOlderTitle() {
  // The scene asks the host for its servers, so the answer is defined before the scene is created.
  // It leads to the test's own server.
  hostClass(HostClass::kClientIndex).define("getServerItems", [](const auto&) {
    return strf(R"([{"serverId": 1, "serverName": "第1区", "hostUrl": "%s"}])", serverAddress);
  });
  // Stored under server 1, the one in the list above, so the title shows this name.
  Settings::setString("s1_nickname", "老李");
  ServerScene* title = ServerScene2::create();
  Director::getInstance()->replaceScene(title);
  Stage::seconds(1);
  return title;
}

void openRegistration() {
  AccountForms::toDisplayRegister(openOlderTitle());
  Stage::seconds(1);
  // Each field is found by its placeholder, and both password fields get the same text. Its 8
  // characters appear as 8 stars in the confirmation.
  fill("输入4-11位", "laoli");
  fill("输入6-11位", "hunter22");
  fill("再次输入", "hunter22");
}

void openDemonstrationBase() {
  Stage::loadSheets(SheetGroups::kHome);
  MyJsonUtil::loadBuiltInCatalogue();
  struct Demonstration : StartScene {
    // Calls init without a base to show; the usual way in, StartScene::create, is given a parsed
    // one.
    Demonstration() { StartScene::init(); }
  };
  Director::getInstance()->replaceScene(make<Demonstration>());
  Stage::seconds(1);
  // Selects the headquarters, whose buttons the demonstration rows then look for.
  Stage::tap("zhs1.png");
}

// Each row becomes one test. Openers build on each other, so a change to openCaptiveCentre or
// enterWar reaches several rows. Commands that an opener itself causes are thrown away before the
// taps and do not belong in the last list.
const Screen kScreens[] = {
    {"CaptiveCentre",
     openCaptiveCentre,
     {"被俘的盟友(1/9)", "『小豆子』被『老狼』俘虏", "联盟的俘虏(2)"},
     {"抓俘虏"},
     {"union.unions"}},
    {"CaptiveAlliances", openCaptiveAlliances, {"独立团", "铁军"}, {"查看"}, {"union.getMembers"}},
    {"CaptiveMembers", openCaptiveMembers, {"铁军", "老狼", "可以抓捕", "2/5", "VS", "已被俘虏"}, {"抓捕"}, {}},
    {"MyCaptives",
     [] {
       // Makes the player the master with id 5, so of the two captives one is listed as the
       // player's own.
       LumetNative::setUserId(5);
       openCaptiveCentre();
       Captives::showMyCaptive();
     },
     {"我的俘虏", "『二狗』被『我』俘虏"},
     {"unionClose.png"},
     {}},
    {"CaptiveSelection",
     [] {
       Stage::loadSheets(SheetGroups::kSelection);
       Director::getInstance()->replaceScene(CatchCaptiveSelectTargetScene::create({{.nickname = "老狼"}}));
     },
     {"老狼"},
     {"searchEnemyByNickname.png"},
     {}},
    {"Rescue", loseCaptiveBattle<RescueCaptiveScene>, {"对其俘虏进度:"}, {"继续抓取"}, {"match.addMatchNote"}},
    {"Capture",
     loseCaptiveBattle<Fight4CaptiveBattleScene>,
     {"剩余时间:", "更换目标"},
     {"更换目标"},
     {"union.pagging"}},
    {"AllianceCarousel",
     [] {
       runningScene()->addChild(UnionJoinScroll::create(
           -500,
           {{.name = "铁军", .description = "百战百胜", .emblem = "unionEmblem1.png", .level = 3, .memberCount = 12},
            {.name = "独立团", .emblem = "unionEmblem2.png"}}));
     },
     {"『铁军』", "百战百胜", "12/25"},
     {},
     {}},
    {"TechnologyTree",
     [] {
       openTechnology(raisable());
       // Closes the detail dialog that openTechnology leaves open, so that the tree below is
       // tested and the first tap opens the dialog again.
       runningScene()->removeChildByTag(27);
     },
     {"统领", "LV.2"},
     {"LV.2", "研究"},
     {"union.upgradeUnionST"}},
    {"TechnologyUpgrade", [] { openTechnology(raisable()); }, {"成员上限 +6", "1小时30分钟", "800"}, {}, {}},
    {"TechnologyResearch",
     [] { openTechnology(researching()); },
     {"1小时"},
     {"加速", "补全"},
     {"union.upgradeAccelerateUnionST"}},
    {"TechnologyMaxLevel", [] { openTechnology({}); }, {"已达到最高等级", "成员上限 +4"}, {}, {}},
    {"ComplexMap", openComplexMap, {"greenTip.png", "by7.png"}, {"buildsure.png"}, {}},
    {"DeviceMap", openDeviceMap, {"wall1lr.png", "greenTip.png", "songshu3.png"}, {"wall1lr.png"}, {}},
    {"OlderTitle", [] { openOlderTitle(); }, {"ID:", "老李", "第1区"}, {"serverSelectButton.png"}, {}, true},
    {"LoginForm",
     [] { AccountForms::toDisplayLogin(openOlderTitle()); },
     {"账 号:", "密 码:"},
     {"serverLoginLabelButton.png"},
     {"user.login"},
     true},
    {"RegistrationForm",
     openRegistration,
     {"确认密码:", "注:首次注册绑定"},
     {"serverRegisterLabelButton.png"},
     {},
     true},
    {"RegistrationConfirmation",
     [] {
       openRegistration();
       // Only opens the confirmation; the command goes out with the tap in the row's list.
       Stage::tap("serverRegisterLabelButton.png");
     },
     {"账号:laoli", "密码:********", "昵称:老李"},
     {"dialogsure.png"},
     {"user.register"},
     true},
    {"DemonstrationBase", openDemonstrationBase, {"update_CN.png", "info_CN.png", "stationArmy_CN.png"}, {}, {}},
    {"HeadquartersInformation",
     [] {
       openDemonstrationBase();
       Stage::tap("info_CN.png");
     },
     {"耐久度:", "主基地"},
     {},
     {}},
    {"HeadquartersUpgrade",
     [] {
       openDemonstrationBase();
       Stage::tap("update_CN.png");
     },
     {"耐久度:", "基地作为通讯"},
     {"updateButtonLabel.png"},
     {"building.update"}},
    {"WarMap", enterWar, {"选择战区"}, {"进攻", "撤退", "排 行"}, {"uf.roleforward", "uf.roletreat", "uf.getrank"}},
    {"WarRooms",
     [] {
       enterWar();
       answerWar("getroomlist", kRooms);
     },
     {"北非战区", "1:05"},
     {"观看"},
     {"uf.roomlook", "uf.getroomroles"}},
    {"WarSeats",
     [] {
       enterWar();
       answerWar("getroomroles", R"({"roomroles":[{"position":1,"userName":"老兵"}]})");
     },
     {"老兵"},
     {"空位"},
     {"uf.addroom"}},
    {"WarRanking",
     [] {
       enterWar();
       answerWar("getrank", R"({"ranks":[{"rannk":1,"rank":1,"userId":9,"userName":"老兵","score":880}]})");
     },
     {"老兵", "880", "1以外"},
     {},
     {}},
    {"WarResults",
     [] {
       enterWar();
       // Handed to the room handler directly, not through the queue like the answers above.
       UnionWar::handleRoomEvent(*warMessage("endrooms", R"({"info":[{"score":1,"rank":1,"userName":"老兵"}]})"));
     },
     {"老兵", "胜利"},
     {},
     {}},
    {"WarTroopChoice",
     [] {
       enterWar();
       answerWar("getrandcreator", kTypes);
     },
     {"步枪兵", "轻型部队"},
     {"确定", "确定"},
     {"uf.surecreator"}},
    {"WarReconnection",
     [] {
       enterWar();
       // A refused rm brings up the offer to reconnect; confirming it sends uf.reload.
       answerWar("rm", "", false);
     },
     {"重新连接"},
     {"确定"},
     {"uf.reload"}},
};

class DormantTest : public StageTest {
 protected:
  void SetUp() override {
    loadCommonSheets();
    // Registers unit 11, the creatorId that the war's troop choice names.
    MyJsonUtil::parseUnitBeans(DataCompressionUtil::pack(R"([{"cid":11,"sfn":"bubing1"}])"));
    // Set before the early return, since the login screens need the address to connect by
    // themselves.
    serverAddress = server_.address();
    if (connectsItself()) return;
    ASSERT_TRUE(connectGame(server_));
    accepted_ = true;
  }

  virtual bool connectsItself() const { return false; }

  // The commands since the last call.
  std::vector<std::string> sent() {
    // A login screen connects during the test, so its connection is accepted here at the first
    // call that finds one open. Before that nothing can have been sent.
    if (!accepted_) {
      if (!MyHttpConnection::isConn()) return {};
      server_.accept();
      accepted_ = true;
    }
    // The reward request is an end mark: it goes out behind the screen's commands, and reading
    // stops there without a timeout. A screen's own reward commands could therefore not be listed.
    MyHttpConnection::getInstance()->sendGetRewardList();
    MyHttpConnection::getInstance()->sendbyPipline();
    std::vector<std::string> commands;
    for (;;) {
      std::string command = JsonDocument(server_.readCommand())["cmd"].asString();
      if (command.starts_with("reward.")) return commands;
      commands.push_back(std::move(command));
    }
  }

 private:
  LoopbackPeer server_;
  bool accepted_ = false;
};

class DormantScreensTest : public DormantTest, public testing::WithParamInterface<Screen> {
  bool connectsItself() const override { return GetParam().connectsItself; }
};

// Sees what the triggers older than the scene's are offered.
class Witness : public MyBaseTrigger {
 public:
  bool excuteMsg(MyBaseMessage* message) override {
    seen.push_back(as<TQMessage>(message)->cmd);
    return false;
  }

  std::vector<std::string> seen;
};

void deliver(std::string_view envelope) {
  // Takes a whole envelope as the server sends it; the part before the dot is cut from cmd, so
  // push.unionRemoved is seen as unionRemoved.
  MyMessageManage::getInstance()->post(getMessageByCommander(envelope));
  MyMessageManage::getInstance()->excuteMsg();
}

}  // namespace

TEST_F(DormantTest, TheCaptureBattleTakesTheAllianceRepliesAndLetsThePushesBy) {
  // Order of creation matters: the push trigger and the witness have to be older than the scene's
  // trigger, so that they are offered just what it lets by.
  PushTrigger::getInstance();
  TriggerRegistration witness;
  witness.reset(make<Witness>());
  loadSheets(SheetGroups::kBattle);
  MyJsonUtil::loadBuiltInCatalogue();
  Director::getInstance()->replaceScene(Fight4CaptiveBattleScene::create({}));
  seconds(1);
  MyGameInfo& player = *MyGameInfo::getInstance();
  player.unionBean.name = "铁军";

  deliver(R"({"cmd": "union.members", "succ": true, "details": {"list": [{"userId": "7", "nickname": "老狼"}]}})");
  deliver(R"({"cmd": "union.contribute", "succ": false, "msg": "捐献失败"})");
  EXPECT_EQ(player.unionMembers.size(), 1);
  EXPECT_TRUE(findShown("捐献失败"));

  deliver(R"({"cmd": "push.unionApplyJoin", "succ": true, "details": {"list": [{"userId": "8"}]}})");
  EXPECT_EQ(player.unionApplyBeans.size(), 1) << "kept once";
  deliver(R"({"cmd": "push.unionRemoved", "succ": true})");
  EXPECT_EQ(player.unionBean.name, "");
  EXPECT_TRUE(player.unionApplyBeans.empty());
  // The two union replies are absent, as the battle's trigger consumed them.
  EXPECT_EQ(as<Witness>(witness.get())->seen, (std::vector<std::string>{"unionApplyJoin", "unionRemoved"}));
}

TEST_P(DormantScreensTest, OpensWithNothingMissingAndSendsItsCommands) {
  const Screen& screen = GetParam();
  screen.open();
  seconds(1);
  // Throws away what opening the screen sent, so the last check sees the taps' commands alone.
  sent();
  for (const char* text : screen.shows) EXPECT_TRUE(findShown(text)) << text;

  for (const char* button : screen.taps) {
    tap(button);
    seconds(1);
  }
  EXPECT_EQ(sent(), screen.sends);
}

INSTANTIATE_TEST_SUITE_P(, DormantScreensTest, testing::ValuesIn(kScreens), testing::PrintToStringParamName());
