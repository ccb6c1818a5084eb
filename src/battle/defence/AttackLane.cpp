/*
 * Finds a strip on one side of the base where attackers can land and turns positions along it into
 * tiles. The constructor picks the side and moves line_ outwards until the strip is clear or the
 * map's edge is near; marks, centre and landing tiles are then read from that settled line. A
 * direction outside the table leaves side_ null, which the methods test before they use it.
 */
#include "battle/defence/AttackLane.h"

#include "battle/BattleLayers.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

// Offsets count in tiles from the lane's line.
struct AttackLane::Side {
  // True when the line is a y and the position along it an x; false when they change places.
  bool linesAreRows;
  int firstLine;
  int step;
  float markOffset;
  float landingOffset;
  // Which way the random scatter goes: 1 towards higher line numbers, -1 towards lower ones.
  float scatterSign;
};

namespace {

constexpr int kLaneFrom = 20;
constexpr int kLaneTo = 40;
constexpr int kLastLine = 59;

}  // namespace

AttackLane::AttackLane(const MyBattleMap& map, int direction) {
  static constexpr Side kSides[] = {
      {true, 45, 3, 1, 0, -1}, {false, 15, -3, -1, 2.5F, -1}, {false, 45, 3, 1, 0, -1}, {true, 15, -3, -2, 0, 1}};
  if (direction < 0 || direction >= std::ssize(kSides)) return;
  side_ = &kSides[direction];

  const auto isBlocked = [&] {
    for (int line = std::max(line_ - 3, 0); line <= std::min(line_ + 4, kLastLine); ++line) {
      for (int along = kLaneFrom; along <= kLaneTo; ++along) {
        const MyBattleBuilding* building =
            map.getBuildingAt(tileAt(static_cast<float>(along), static_cast<float>(line)));
        if (building && building->isAlive()) return true;
      }
    }
    return false;
  };
  // A base that reaches the shore must not push the lane into the sea.
  const auto canGoOn = [this] { return line_ + side_->step > 0 && line_ + side_->step < kLastLine; };
  // From 45 in steps of 3 the furthest line is 57, since 60 would pass the limit; from 15
  // downwards it is 3. At that point the walk ends even if buildings still stand there.
  for (line_ = side_->firstLine; canGoOn() && isBlocked();) line_ += side_->step;
  logDebug("lowLevelBaseLoc:%d", line_);
}

Point AttackLane::tileAt(float along, float line) const {
  if (!side_) return {};
  return side_->linesAreRows ? Point{along, line} : Point{line, along};
}

void AttackLane::addMarks(MyBattleMap& map) const {
  if (!side_) return;
  for (const float along : {25.F, 30.F, 35.F}) {
    const Point tile = tileAt(along, static_cast<float>(line_) + side_->markOffset);
    map.add(Sprite::create("enemyConcentricPoint.png"), map.transTiledToMap(tile), BattleZ::kTroops);
  }
}

Point AttackLane::getCentre() const { return tileAt(30, static_cast<float>(line_)); }

Point AttackLane::pickLandingTile() const {
  if (!side_) return {};
  const float along = kLaneFrom + static_cast<float>(Random::below(2000)) / 100;
  const float scatter = side_->scatterSign * static_cast<float>(Random::below(200)) / 100;
  return tileAt(along, static_cast<float>(line_) + side_->landingOffset + scatter);
}
