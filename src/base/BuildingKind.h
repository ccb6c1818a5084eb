#pragma once

#include <functional>
#include <vector>

#include "base/BaseCodes.h"
#include "data/records/BuildingBean.h"
#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "engine/core/Geometry.h"

class BuildingInfo;
class KindPage;
class MyBattleBuilding;
class MyBattleState;
class MyBuilding;
class MyState;
class Sprite;
struct BuildingKind;

// A picture as one use wants it.
struct Look {
  const char* frame = nullptr;
  Point anchor = Anchor::Center;
  float scale = 1;
  const char* underlay = nullptr;  // centred behind it

  // Null without a frame.
  Sprite* create() const;
};

// In the hidden war the headquarters stands disguised.
enum class BattleMode { Ordinary, HiddenWar };

// What one building is made from. A building about to be placed has a blank record of level 1.
struct KindSetup {
  const BuildingKind& kind;
  const ServerBuilding& row;
  const BuildingBean& record;
  int elapsedSeconds = 0;  // since the base's production was last settled
  bool placing = false;
  float robRate = 0;  // the share of a store that an attacker can take
  BattleMode mode = BattleMode::Ordinary;
};

// How the buildings of one tag look and behave. Each kind fills one in, in a file of its own under kinds/, and the
// factory and the dialogs read them. What a kind leaves out gives a plain building that only stands and takes damage.
struct BuildingKind {
  enum class Category { None, Economy, Military };  // the build panel's tab
  enum class Limit {
    None,
    Catalogue,  // the row's limitCount
    Producer,   // shared with the other producer of its resource
    Premium,    // the row's, raised by the premium level
  };

  struct Home {
    // The action bar of the working state, from left to right.
    std::vector<int> buttons = {BuildingInput::kUpgrade, BuildingInput::kInfo};
    bool counted = true;
    bool movable = true;
    bool recyclable = false;  // can go back into the player's storage
    bool joins = false;       // its picture is a MyContinueTiledSprite
    // Empty: a NormalState with the kind's picture.
    std::function<MyState*(const KindSetup&)> createState;
    // After every change of level, the first included.
    std::function<void(MyBuilding&)> setNormalLevel;
    // The last step of making it: further states, ticks, decorations.
    std::function<void(MyBuilding&, const KindSetup&)> finish;
  };

  struct Battle {
    int targetKind = TargetKind::kDefault;
    bool alive = true;  // troops can choose it
    bool showsSummary = true;
    // Shown in place of an unbuilt one. Null: it fights like a finished one.
    const char* scaffold = nullptr;
    // Empty: the row's baseHealth.
    std::function<float(const KindSetup&)> scaffoldLife;
    // Empty: a BeAttackState with the kind's picture.
    std::function<MyBattleState*(const KindSetup&)> createState;
    // After every change of level, when the working state has got its life.
    std::function<void(MyBattleBuilding&)> setBattleLevel;
    // The last step of making it: further states, loot, decorations.
    std::function<void(MyBattleBuilding&, const KindSetup&)> finish;
  };

  struct Shop {
    Category category = Category::None;
    Look card;
    Look preview;  // while it is placed; without one it cannot be
    Limit cardLimit = Limit::Catalogue;
    Limit placingLimit = Limit::Catalogue;
    bool locked = true;  // until the row's unLockLevel
  };

  struct Pages {
    // The rows of both the information and the upgrade page. Empty: the page shows only the picture and the text.
    std::function<void(KindPage&)> figures;
    const char* introduction = nullptr;
    const char* upgradeText = nullptr;
    // The building's picture heads each page at its own size, on what it stands on, and not shrunk to the room there.
    bool pictureAtOwnSize = false;
    // In place of the information dialog.
    std::function<void(MyBuilding&)> showOwnInfo;
  };

  int tag = 0;
  int rowTag = 0;   // when it reads another tag's catalogue row
  int infoTag = 0;  // when it shares another tag's BuildingInfo
  float summaryHeight = 0;
  Look picture;        // on the maps
  Look portrait;       // in lists and rewards
  Size footprint;      // in place of the row's
  int fixedLevel = 0;  // in place of the record's
  bool turns = false;  // a gun that the scene turns away from the headquarters
  bool hasGarrison = false;
  // Empty: updateLevelByRate from the row's baseHealth.
  std::function<float(const ServerBuilding&, int level)> life;

  Home home;
  Battle battle;
  Shop shop;
  Pages pages;

  // Every kind; those of the build panel in its order.
  static const std::vector<BuildingKind>& all();
  // Null for an unknown tag.
  static const BuildingKind* find(int tag);

  // A blank row when the catalogue has none. Do not keep it: the server may replace the catalogue.
  const ServerBuilding& getServerBuilding() const;
  BuildingInfo* getBuildingInfo() const;
  Size getFootprint() const;
  float getLife(int level) const;
  // 0 or less: any number.
  int getCardLimit() const;
  int getPlacingLimit() const;
};
