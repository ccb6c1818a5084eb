/*
 * Puts buildings on the player's base and keeps the base in step with the server's answers about
 * them. A pressed card goes through refuse() and then startPlacing(); a reward skips the limits
 * and takes its tag and level from its code. Both meet in createReady(), which has the factory
 * make the building and hands it to the map. The routes run the other way: a pushed record adds a
 * building or refreshes a tombstone, and a refused change ends in a reload of the base.
 */
#include "home/build/Placing.h"

#include <algorithm>

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "base/MyBuildingCard.h"
#include "base/MyGameFactory.h"
#include "base/MyMap.h"
#include "base/PlacingStates.h"
#include "base/TombstoneStates.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/replies/BuildingReplies.h"
#include "data/rules/ProducerTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/TQListView.h"
#include "home/BuildPanel.h"
#include "home/ReplyRoutes.h"
#include "home/Rewards.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "home/Tombstones.h"
#include "net/wire/Decimal.h"

namespace BuildPanel {
namespace {

using namespace BuildingTag;

// Stands in for the reward id when the building comes from a card and not from the reward list.
constexpr int kNoReward = -1;

// Both limit texts hold one %d, which refuse() fills with the card's limit, so a new wording must
// keep it.
constexpr char kOilLimit[] =
    "油厂和超级油厂总数达到当前上限%d个，提升您的军衔、vip等级、军官等级为6的倍数均可增加建造上限("
    "军衔降低，建造上限降低)";
constexpr char kSteelLimit[] =
    "钢厂和超级钢厂总数达到当前上限%d个，提升您的军衔、vip等级、军官等级为6的倍数均可增加建造上限("
    "军衔降低，建造上限降低)";

// Tells the player, and gives true, when the card's building cannot be had now.
bool refuse(StartScene* scene, const MyBuildingCard& card) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  const int tag = card.getTag();
  const bool producer = Producers::isProducer(tag);
  const int room = producer ? MyUtil::getResourceFactoryCount(tag) : card.getLimit();

  // These three tags are tested first, so they are turned away whatever the player's level or
  // count.
  if (tag == kJammer || tag == kAntiAircraftMount || tag == kMine) {
    scene->addChild(MyUtil::getGetMethodByAchievement(card.getName()), 2, HomeTag::kPrompt);
  } else if (player.getLevel() < card.getUnlockLevel()) {
    playClick();
    scene->addChild(MyUtil::getBuildingUnlockLayer(card.getName(), card.getUnlockLevel()), 2, HomeTag::kPrompt);
  } else if (card.getLimit() <= 0 || card.getCount() < room) {
    // A limit of zero or less lets the card through at any count, and that holds for producers
    // too, since this test comes before theirs.
    return false;
  } else if (producer) {
    const bool oil = Producers::resourceOf(tag) == ResourceType::kOil;
    scene->showTip(strf(oil ? kOilLimit : kSteelLimit, card.getLimit()), 2);
  } else {
    Audio::playEffect(Sound::kError);
    scene->showTip(MyUtil::getBuildingCountLimitByVipLevleWarn(tag, player.getVipLevel()), 2);
  }
  return true;
}

// The first building of a row.
MyBuilding* startPlacing(StartScene* scene, int tag, int rewardId) {
  // A new row must not go on from the tile where the last one ended. Callers of createReady()
  // alone leave that tile as it is.
  scene->getMap()->setLastBuildTile({});
  MyBuilding* building = createReady(scene, tag, rewardId);
  // The controls are hidden only once a building exists; otherwise the player would be left
  // without them and with nothing to place.
  if (building) scene->hiddenControlUI();
  return building;
}

// The reply's text is the id of the building, so the upgrade starts on the one that matches and
// the others stay untouched.
void startTimedUpgrade(StartScene* scene, const TQMessage& reply) {
  logDebug("updatebyTimeStart SUCC");
  for (MyBuilding* building : scene->getMap()->getBuildings()) {
    if (building->getId() == Decimal::toInt(reply.msg)) building->updateBuildingByTimeStart();
  }
}

}  // namespace

void toReadyCallback(StartScene* scene, const MyBuildingCard& card) {
  if (refuse(scene, card)) return;
  // The card is only a reference and may go with the panel, so its tag is read before
  // quitCreator() and the card is not used afterwards.
  const int tag = card.getTag();
  scene->quitCreator();
  MyUtil::setCountMode(MyUtil::CountMode::Neither);
  // The placing state starts with the catalogue's price, which is the card's.
  startPlacing(scene, tag, kNoReward);
}

// Gives null when the factory makes nothing for the tag; the map is then left alone, and callers
// must test the result.
MyBuilding* createReady(StartScene* scene, int tag, int rewardId) {
  MyBuilding* building = MyGameFactory::createReadyToBuildByTag(tag, rewardId);
  if (building) scene->getMap()->startPlacing(building);
  return building;
}

// The code packs tag and level: 12003 gives tag 12003 / 1000 = 12 and level 12003 % 100 = 3.
// Without an open reward list nothing is placed.
void toReadyNoLimitCallback(StartScene* scene, int code, int rewardId) {
  const TQListView* list = Rewards::findRewardList(scene);
  MyBuilding* building = list ? startPlacing(scene, code / 1000, rewardId) : nullptr;
  if (!building) return;
  // The list is still handling the tap.
  scene->scheduleOnce(&StartScene::quitCreator, 0);
  // Closing the panel was put off above, so the list can still be counted here.
  building->getState<ReadyToBuildFromStorage>(BuildingStateId::kPlacing)->setRewardCount(list->getChildCount());
  building->setLevel(code % 100);
  building->displaySummary();
}

void addorUpdateBuilding(StartScene* scene, const BuildingBean& record) {
  const auto buildings = scene->getMap()->getBuildings();
  // Matching goes by tag, not by id. A record whose tag already stands on the map never adds a
  // second building; it changes something only if that building is in the tombstone state, which
  // takes its resource count from arg0.
  const auto known = std::ranges::find(buildings, record.tag, [](const Node* building) { return building->getTag(); });
  if (known != buildings.end()) {
    auto* tombstone = as<GarbageCollectionNormalState>((*known)->getCurrentState());
    if (tombstone) tombstone->setResourceCount(Decimal::truncate(record.arg0));
  } else if (MyBuilding* building = MyGameFactory::createBuildingByBean(record)) {
    scene->getMap()->addChild(building);
    SideButtons::addDisplayHuodong(scene, Tombstones::displayMubeiInfo(scene, 1));
  }
}

// The building commands, by the last part of their route, whose change the base shows before the server has answered.
constexpr const char* kChangesShownAtOnce[] = {
    "create",
    "move",
    "remove",
    "recycle",
    "repair",
    "changeState",
    "update",
    "updatebyDiamond",
    "updatebyTimeEnd",
    "updateRapid",
    "oneKeyUpdate",
    "resourceCollect",
    "oneKeyCollect",
    "tombCollect",
    "wallSplit",
    "wallCombine",
    "unlockStationUnit",
    "stationArmy",
};

// The server has refused a change that the base already shows, or cannot save it. Once the player has read why, the
// base is loaded again as the server keeps it: the building stands where it stood, and the price is back.
void undoRefusedChange(StartScene* scene, const TQMessage& reply) {
  // The reload hangs on the dialog's callback, so the refused change stays visible while the
  // player reads the message.
  scene->removeWaitMenu();
  scene->addChild(MyUtil::getCommonTipDialog(reply.msg, [scene] { scene->toRefreshStartScene(); }), 10);
}

// The start of a timed upgrade is not among the commands shown at once: the building changes only
// when the server agrees. Its failure therefore needs a warning but no reload.
void addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.on(GameData, "addOrUpdateBuilding", [](StartScene* scene, const TQMessage& push) {
    // A push that does not parse yields no record and is dropped.
    if (const auto record = MyJsonUtil::parseBuildBean(push.detail)) addorUpdateBuilding(scene, *record);
  });
  for (const char* command : kChangesShownAtOnce) routes.onFailure(GameData, command, undoRefusedChange);
  routes.onFailure(Unrouted, "createBuilding", undoRefusedChange);
  routes.onSuccess(GameData, "updatebyTimeStart", startTimedUpgrade);
  routes.onFailure(GameData, "updatebyTimeStart", [](StartScene*, const TQMessage& reply) {
    logDebug("updatebyTimeStart FAILD");
    MyUtil::showWarningDialog(reply.msg);
  });
}

}  // namespace BuildPanel
