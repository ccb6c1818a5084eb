/*
 * Lays out one fixed base and puts it on a home map or a battle map, then drives the game frame by
 * frame. The constructor sets up the scene that loading and showing rely on; showAtHome or besiege
 * then loads its sheets, fills a map and runs the warm-up through step. battleMap_ stays null at
 * home, which is what keeps step from adding troops there.
 */
#include "bench/Fortress.h"

#include <fstream>
#include <sstream>

#include "base/BuildingKind.h"
#include "base/MyBuilding.h"
#include "base/MyGameFactory.h"
#include "base/MyMap.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "data/records/BuildingBean.h"
#include "data/replies/BuildingReplies.h"
#include "data/rules/UnitReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"
#include "shell/resources/ResourceUtil.h"
#include "shell/transition/SheetGroups.h"

namespace {

constexpr size_t kBuildingCount = 1000;
constexpr int kLevel = 8;
// The six cards of a full deploy bar, with every walk and both radars among them.
constexpr std::array kCardIds = {11, 13, 14, 17, 24, 32};
// A player taps out a few of one card before picking the next.
constexpr int kTroopsInARow = 10;
constexpr int kWarmUpFrames = 240;

// Ten by ten walled yards. Of every five, two hold four bunkers, two a gun and one a producer or the headquarters.
std::vector<BuildingBean> layOutBase() {
  std::vector<BuildingBean> base;
  const auto place = [&](int tag, Point tile) {
    const int id = static_cast<int>(base.size());
    base.push_back({.id = id, .tag = tag, .sid = BuildingStateId::kWorking, .level = kLevel, .x = tile.x, .y = tile.y});
  };
  const auto cornerOf = [](int yard) { return Point{5 + yard % 10 * 5, 5 + yard / 10 * 5}; };

  constexpr int kYards = 100;
  constexpr int kHeadquartersYard = 54;
  for (int yard = 0; yard < kYards; ++yard) {
    const Point corner = cornerOf(yard);
    // Adding the row number shifts the pattern by one yard per row. Yard 54 gives (54 + 5) % 5 =
    // 4, so the headquarters takes a producer's place and costs no defence.
    const int use = (yard + yard / 10) % 5;
    if (yard == kHeadquartersYard) {
      place(BuildingTag::kHeadquarters, corner + Point{2.5, 2.5});
    } else if (use == 4) {
      place(yard % 2 == 0 ? BuildingTag::kOilRefinery : BuildingTag::kSteelMill, corner + Point{2, 2});
    } else if (use % 2 == 1) {
      place(BuildingTag::kAntiTankGun, corner + Point{2, 2});
    } else {
      for (const Point at : {Point{1.5, 1.5}, Point{3.5, 1.5}, Point{1.5, 3.5}, Point{3.5, 3.5}}) {
        place(BuildingTag::kBunker, corner + at);
      }
    }
  }
  // The yards have placed 220 buildings: 160 bunkers, 40 guns, 19 producers and the headquarters.
  // Walls fill the other 780, nine to a yard, and so end with the sixth piece of yard 86.
  for (int wall = 0; base.size() < kBuildingCount; ++wall) {
    const int piece = wall % 9;
    // Pieces 0 to 4 run along x and 5 to 8 along y, which makes two sides of a yard; the next
    // yards' pieces close the others.
    place(BuildingTag::kWall, cornerOf(wall / 9) + (piece < 5 ? Point{piece, 0} : Point{0, piece - 4}));
  }
  return base;
}

void loadSheets(const SheetGroup& group) {
  bool loaded = false;
  group.queue();
  // The callback writes to a local, so this function must not return before it has run.
  ResourceUtil::getInstance()->loadResourceFrameByFrame(runningScene(), [&] { loaded = true; });
  while (!loaded) Director::getInstance()->step();
}

void show(TQScrollTMXTileMap* map) {
  runningScene()->addChild(map);
  map->centerView();
  map->setScale(map->getMinScale());
}

}  // namespace

Fortress::Fortress() {
  Assets::setRoot(BINARY_DIR "/assets");
  MyJsonUtil::loadBuiltInCatalogue();
  for (const char* name : {"dialog", "createui", "uiDialogCommon"}) {
    SpriteFrameCache::getInstance()->addSheet(strf("ui/%s.plist", name));
  }
  Director::getInstance()->replaceScene(Scene::create());
  Director::getInstance()->step();
}

Fortress::~Fortress() {
  // Members are destroyed after this body, so without the clear the unit types would be released
  // when the singletons are already gone.
  types_.clear();
  Director::getInstance()->end();
  destroySingletons();
}

void Fortress::showAtHome() {
  loadSheets(SheetGroups::kHome);
  MyMap* map = MyMap::create(MyBattleMap::kFile);
  std::vector<Ref<MyBuilding>> guns;
  for (const BuildingBean& record : layOutBase()) map->addChild(MyGameFactory::createBuildingByBean(record, &guns));
  for (MyBuilding* gun : guns) gun->setNormalImage(gun->getKind().picture.create());
  show(map);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) step();
}

void Fortress::besiege(int troopCount) {
  loadSheets(SheetGroups::kBattle);
  std::stringstream units;
  units << std::ifstream(SOURCE_DIR "/server/data/units.json").rdbuf();
  for (const JsonNode unit : JsonDocument(units.str())) {
    // types_ follows the order of units.json, not that of kCardIds, and reinforce deals the cards
    // in that order.
    if (std::ranges::find(kCardIds, unit["cid"].asInt()) == kCardIds.end()) continue;
    types_.emplace_back(UnitBean::create(MyJsonUtil::parseUnitDefinition(unit)))->loadBattleTexture();
  }

  battleMap_ = MyBattleMap::create();
  for (const BuildingBean& record : layOutBase()) {
    MyBattleBuilding* building = MyGameFactory::createBattleBuildingByBean(record, 0.5F);
    building->getState<BeAttackState>(BuildingStateId::kWorking)->setFullLife(1e9F);
    battleMap_->addChild(building);
  }
  battleMap_->displayCostMap();
  show(battleMap_);

  for (int frame = 1; frame <= kWarmUpFrames; ++frame) {
    // Multiplying first makes the ramp end on the exact count: 600 troops give 2 in frame 1 and
    // 600 in frame 240, while dividing first would end at 480.
    troopCount_ = troopCount * frame / kWarmUpFrames;
    step();
  }
}

void Fortress::step() {
  Director::getInstance()->step();
  if (battleMap_) reinforce();
}

void Fortress::reinforce() {
  while (battleMap_->getTroops().size() < troopCount_) {
    // With six types, troops 0 to 9 are of the first, 10 to 19 of the second, and number 60 starts
    // over. types_ must not be empty here.
    MyUnit* troop = MyUnit::createObj(types_[deployed_++ / kTroopsInARow % types_.size()], kLevel);
    const Point tile{Random::unit() * 59, Random::unit() * 59};
    troop->setPosition(battleMap_->transTiledToMap(tile));
    battleMap_->addUnit(troop, tile);
  }
}
