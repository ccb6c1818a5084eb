/*
 * Gives the tests of the base a home map in a bare scene. BaseTest loads the sheets and the
 * catalogue, fills the player's stores and hangs the map in a BareHost, which answers most
 * requests with nothing. A test then changes catalogue rows, adds buildings from records or starts
 * a placing, and lets time run.
 */
#pragma once

#include "base/BaseHost.h"
#include "base/MyBuilding.h"
#include "base/MyGameFactory.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/records/BuildingBean.h"
#include "data/replies/BuildingReplies.h"
#include "engine/scene/SpriteFrame.h"
#include "shell/TQBaseScene.h"
#include "tests/support/StageTest.h"

// The least scene that a home map can live in.
class BareHost : public TQBaseScene, public BaseHost {
 public:
  MyBuilding* createReady(int tag, int rewardId) override {
    MyBuilding* building = MyGameFactory::createReadyToBuildByTag(tag, rewardId);
    map->startPlacing(building);
    return building;
  }
  // Counted because a test reads it to see that a whole row of copies ends the placing once, not
  // once per copy.
  void displayControlUI() override { ++placingsEnded; }
  void toExit() override {}
  void cancelAllDialog() override {}
  void removeRewardButton() override {}
  void toConscriptionCallbackWait() override {}
  void toUnionCallBack() override {}
  void removeCampButton() override {}
  void subMubei() override {}
  Rect getSideButtonsBox() const override { return {}; }

  MyMap* map = nullptr;
  int placingsEnded = 0;
};

// An empty home map with the built-in catalogue and a rich player.
class BaseTest : public StageTest {
 protected:
  BaseTest() {
    loadCommonSheets();
    for (const char* sheet : {"buildings/buildings", "buildings/antiTankF", "buildings/M45Quadmount", "map/tipTiled",
                              "ui/normalButton", "sfx/collapse", "ui/flag"}) {
      SpriteFrameCache::getInstance()->addSheet(std::string(sheet) + ".plist");
    }
    // Has to come before the first call of row, which searches these rows.
    MyJsonUtil::loadBuiltInCatalogue();
    MyUtil::setCountMode(MyUtil::CountMode::Both);
    player().setOil(1e6);
    player().setIron(1e6);
    player().setDiamond(1000);
    host = make<BareHost>();
    host->map = map = host->add(MyMap::create("map/ditu002.tmx"), {});
    map->centerView();
    Director::getInstance()->replaceScene(host);
    frames(1);
  }

  static MyGameInfo& player() { return *MyGameInfo::getInstance(); }
  // The tag must be in the catalogue, as the search result is dereferenced without a check. The
  // reference is to the player's own row, not to a copy.
  static ServerBuilding& row(int tag) {
    return *std::ranges::find(player().serverBuildings.rows, tag, &ServerBuilding::tag);
  }

  // Puts a building straight on the map, past the placing and its payment.
  MyBuilding* add(const BuildingBean& record) const {
    MyBuilding* building = MyGameFactory::createBuildingByBean(record);
    map->addChild(building);
    return building;
  }
  Point placeOf(Point tile) const { return map->toWorld(map->transTiledToMap(tile)); }

  BareHost* host;
  MyMap* map;
};
