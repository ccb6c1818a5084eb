/*
 * Makes home and battle buildings from a kind and a record. Both paths gather their input in a
 * KindSetup, choose a first state, make the building, give it garrison and level and run the
 * kind's finish hook. Only then are further states added and the final one entered. The battle
 * path sets id and tile itself, while at home only a building made from a full record gets them
 * here.
 */
#include "base/MyGameFactory.h"

#include <algorithm>

#include "base/BuildingKind.h"
#include "base/MyBuildingCard.h"
#include "base/MyContinueTiledSprite.h"
#include "base/Payments.h"
#include "base/PlacingStates.h"
#include "base/RuinStates.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"

namespace {

// Of the battle's trophy rate.
constexpr float kRobShare = 0.3F;

// The difference is taken in double, so that parts of a second reach toWhole: a lastTime of 2000
// and a nowTime of 5500 pass it 3.5. A nowTime before lastTime gives a negative value.
int getElapsedSeconds() {
  const MyGameInfo* player = MyGameInfo::getInstance();
  return toWhole((static_cast<double>(player->nowTime) - static_cast<double>(player->lastTime)) / 1000);
}

// A positive fixedLevel overrides the record: 1 against a record level of 4 gives 1, while a
// fixedLevel of 0 gives 4.
int levelOf(const KindSetup& setup) { return setup.kind.fixedLevel > 0 ? setup.kind.fixedLevel : setup.record.level; }

StationArmy copyGarrison(const BuildingBean& record) {
  StationArmy garrison;
  if (record.stationArmy) garrison.initWithStationArmy(*record.stationArmy);
  return garrison;
}

MyBuilding* createHomeForm(const KindSetup& setup) {
  const BuildingKind& kind = setup.kind;
  // A kind without a state factory starts in the working state with its plain picture. The kind's
  // buttons go on this first state only, not on the states that callers add later.
  MyState* state = kind.home.createState ? kind.home.createState(setup)
                                         : NormalState::create(BuildingStateId::kWorking, kind.picture.create());
  state->addButtons(kind.home.buttons);
  MyBuilding* building = kind.home.joins ? make<MyContinueBuilding>(kind, setup.record.tag, state)
                                         : make<MyBuilding>(kind, setup.record.tag, state);
  if (kind.hasGarrison) building->setStationArmy(copyGarrison(setup.record));
  building->setLevel(levelOf(setup));
  // A copy that is being placed counts from its confirmation.
  if (!setup.placing && MyUtil::getCountMode() != MyUtil::CountMode::Neither) building->countIn();
  // The hook runs last, so it finds the garrison and level already set.
  if (kind.home.finish) kind.home.finish(*building, setup);
  return building;
}

void turnIntoRuin(MyBuilding& building, const BuildingBean& record) {
  const int side = static_cast<int>(std::min(building.getFootprint().width, building.getFootprint().height));
  // The picture follows the shorter side, held between 2 and 4: a 3x5 footprint takes ruins
  // (3).png and a 6x6 one ruins (4).png. A side of 1 borrows the picture for 2, scaled to a width
  // of 55.
  Sprite* ruin = Sprite::create(strf("ruins (%d).png", std::clamp(side, 2, 4)));
  if (side <= 1) ruin->setScale(55 / ruin->getWidth());

  // Negative life counts as 0. The ruin is handed the record's sid because the building enters
  // kRuin in place of that state.
  building.addState(make<CreatorRuinState>(ruin, toWhole(std::max(record.life, 0.F)), record.sid));
  building.changeStateById(BuildingStateId::kRuin);
  building.setEnabled(false);
  // An interval of 0 or more that the building already has is kept.
  if (building.getDoStateInterval() < 0) building.setDoStateInterval(1);
}

// A scaffold goes before the kind's own factory, but only for an unbuilt record. Its life comes
// from scaffoldLife where the kind has one, and otherwise from the row's baseHealth. An unbuilt
// record of a kind without a scaffold falls through to the ordinary choices.
MyBattleState* createFirstBattleState(const KindSetup& setup) {
  const BuildingKind::Battle& battle = setup.kind.battle;
  const auto baseLife = static_cast<float>(setup.row.baseHealth);
  if (battle.scaffold && setup.record.sid == BuildingStateId::kUnbuilt) {
    return BeAttackState::create(BuildingStateId::kUnbuilt, Sprite::create(battle.scaffold),
                                 battle.scaffoldLife ? battle.scaffoldLife(setup) : baseLife);
  }
  if (battle.createState) return battle.createState(setup);
  return BeAttackState::create(BuildingStateId::kWorking, setup.kind.picture.create(), baseLife);
}

MyBattleBuilding* createBattleForm(const BuildingKind* kind, const BuildingBean& record, float trophyRate,
                                   BattleMode mode, std::vector<Ref<MyBattleBuilding>>* guns, bool showSummary) {
  // Lets callers pass the result of BuildingKind::find unchecked.
  if (!kind) return nullptr;
  // A trophy rate of 0.5 gives a rob rate of 0.5 * 0.3 = 0.15.
  const KindSetup setup{.kind = *kind,
                        .row = kind->getServerBuilding(),
                        .record = record,
                        .elapsedSeconds = getElapsedSeconds(),
                        .robRate = trophyRate * kRobShare,
                        .mode = mode};

  auto* building = make<MyBattleBuilding>(*kind, record.tag, createFirstBattleState(setup));
  if (kind->hasGarrison) building->setStationArmy(copyGarrison(record));
  building->setLevel(levelOf(setup));
  if (kind->battle.finish) kind->battle.finish(*building, setup);
  if (guns && kind->turns) guns->emplace_back(building);
  if (showSummary && kind->battle.showsSummary) building->displaySummary();

  building->setId(record.id);
  building->changeStateById(record.sid);
  // The transition goes on the state that is current now, so it has to follow the change above;
  // set earlier, it would sit on the first state. It names the ruin by id, which is why that state
  // can be added afterwards.
  building->getCurrentState()->addTransition(BuildingInput::kDestroyed, BuildingStateId::kRuin);
  building->addState(make<BattleRuinState>(BuildingStateId::kRuin));
  building->setPositionByTiled({record.x, record.y});
  return building;
}

// The variant is no row of the table.
const BuildingKind& demonstrationHeadquarters() {
  // Made on the first call and kept for the run, so references to it stay valid.
  static const BuildingKind kind = kinds::ZhiHuiSuo();
  return kind;
}

}  // namespace

namespace MyGameFactory {

MyBuilding* createNormal(int tag, int level) {
  const BuildingKind* kind = BuildingKind::find(tag);
  if (!kind) return nullptr;
  return createHomeForm({.kind = *kind, .row = kind->getServerBuilding(), .record = {.tag = tag, .level = level}});
}

MyBuilding* createDemonstrationHeadquarters(int level) {
  const BuildingKind& kind = demonstrationHeadquarters();
  return createHomeForm({.kind = kind, .row = kind.getServerBuilding(), .record = {.tag = kind.tag, .level = level}});
}

MyBattleBuilding* createDemonstrationBattleHeadquarters(const BuildingBean& record, float trophyRate) {
  return createBattleForm(&demonstrationHeadquarters(), record, trophyRate, BattleMode::Ordinary, nullptr, true);
}

MyBuildingCard* createDemonstrationHeadquartersCard(const std::function<void(MyBuildingCard*)>& onPick) {
  return MyBuildingCard::create(demonstrationHeadquarters(), onPick);
}

MyBuilding* createBuildingByBean(const BuildingBean& record, std::vector<Ref<MyBuilding>>* guns) {
  const BuildingKind* kind = BuildingKind::find(record.tag);
  if (!kind) return nullptr;
  MyBuilding* building = createHomeForm(
      {.kind = *kind, .row = kind->getServerBuilding(), .record = record, .elapsedSeconds = getElapsedSeconds()});
  if (guns && kind->turns) guns->emplace_back(building);
  building->setId(record.id);
  building->setPositionByTiled({record.x, record.y});

  // Added before the state changes below, so that an unbuilt record has this state at hand.
  if (record.sid == BuildingStateId::kUnbuilt) building->addState(make<UnfinishedState>());
  // A tombstone has no working state to heal into.
  if (record.life < 100 && building->getState(BuildingStateId::kWorking)) {
    turnIntoRuin(*building, record);
  } else {
    building->changeStateById(record.sid);
  }
  return building;
}

MyBuilding* createReadyToBuildByTag(int tag, int storageId) {
  const BuildingKind* kind = BuildingKind::find(tag);
  // A kind without a preview frame cannot be placed and gives null, as an unknown tag does.
  if (!kind || !kind->shop.preview.frame) return nullptr;
  const ServerBuilding& row = kind->getServerBuilding();
  MyBuilding* building = createHomeForm({.kind = *kind, .row = row, .record = {.tag = tag}, .placing = true});
  // A building one tile wide gets no unfinished state.
  if (building->getFootprint().width > 1) building->addState(make<UnfinishedState>());

  // 0 counts as a storage id. Only a purchase carries a resource and a price, both from the
  // server's row.
  if (storageId < 0) {
    auto* purchase = make<ReadyToBuild>(kind->shop.preview.create(), kind->getPlacingLimit());
    purchase->setResourceTag(row.constructCostType);
    purchase->setSummaryCount(row.constructCostCount);
    building->addState(purchase);
  } else {
    building->addState(make<ReadyToBuildFromStorage>(kind->shop.preview.create(), storageId));
  }
  // The placing state has to be attached before it can be entered by id.
  building->changeStateById(BuildingStateId::kPlacing);
  return building;
}

MyBattleBuilding* createBattleBuildingByBean(const BuildingBean& record, float trophyRate,
                                             std::vector<Ref<MyBattleBuilding>>* guns, bool showSummary) {
  return createBattleForm(BuildingKind::find(record.tag), record, trophyRate, BattleMode::Ordinary, guns, showSummary);
}

MyBattleBuilding* createBattleBuildingByBeanHide(const BuildingBean& record, float trophyRate,
                                                 std::vector<Ref<MyBattleBuilding>>* guns, bool showSummary) {
  return createBattleForm(BuildingKind::find(record.tag), record, trophyRate, BattleMode::HiddenWar, guns, showSummary);
}

std::vector<MyBuildingCard*> createAllCard(int category, const std::function<void(MyBuildingCard*)>& onPick) {
  std::vector<MyBuildingCard*> cards;
  for (const BuildingKind& kind : BuildingKind::all()) {
    // These kinds are left out of category 0 too.
    if (kind.shop.category == BuildingKind::Category::None || !kind.getServerBuilding().canConstruct) continue;
    if (category == 0 || category == static_cast<int>(kind.shop.category)) {
      cards.push_back(MyBuildingCard::create(kind, onPick));
    }
  }
  return cards;
}

Sprite* getBuildingSpriteByTag(int tag) {
  const BuildingKind* kind = BuildingKind::find(tag);
  return kind ? kind->portrait.create() : nullptr;
}

Label* getBuildingNameByTag(int tag, float fontSize) {
  // Asks the server's rows and not the table of kinds, so a tag with a row but no kind still gets
  // its name.
  const ServerBuilding* row = MyUtil::getServerBuilding(tag);
  return Label::create(row ? row->name : "", fontSize);
}

}  // namespace MyGameFactory
