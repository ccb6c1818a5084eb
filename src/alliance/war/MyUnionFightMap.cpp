/*
 * Shows the war's troops as the server reports them. For each reported move, show finds the unit
 * type, creates a sprite for a new troop or reuses the known one, and hands the move to follow,
 * which glides the sprite to its place, updates the health bar and plays the effects. The map
 * keeps only weak references, so a troop that has been removed can be created anew under the same
 * key.
 */
#include "alliance/war/MyUnionFightMap.h"

#include <algorithm>

#include "base/MapDressing.h"
#include "base/MyTiledInfo.h"
#include "battle/UnitLook.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/widgets/Shapes.h"

namespace {

// start, move and fight are sound files; explosion names an animation played at the place of a
// hit.
struct KindEffects {
  const char* start;
  const char* move;
  const char* fight;
  const char* explosion;
};

// By a unit type's kind: special, light, armoured, air, and the rest.
constexpr KindEffects kEffects[] = {
    {"sounds/sfx_deploySoldier.m4a", "sounds/sfx_fizz.mp3", "sounds/sfx_rocket.mp3", "microboom1"},
    {"sounds/sfx_deploySoldier.m4a", "sounds/sfx_deployTank.m4a", "sounds/sfx_garade.mp3", "microboom1"},
    {"sounds/sfx_army.mp3", "sounds/sfx_deployTank.m4a", "sounds/sfx_paoji.m4a", "antitankBoom"},
    {"sounds/sfx_deployPlane.mp3", "sounds/sfx_helicopter.mp3", "sounds/sfx_boombing.mp3", "antitankBoom"},
    {"sounds/sfx_army.mp3", "sounds/sfx_airShip.mp3", "sounds/sfx_explosion.mp3", "antitankBoom"},
};

}  // namespace

// One player's troop, with a bar of its health.
class ZVUfightSprite : public Sprite {
 public:
  ZVUfightSprite(UnitBean* unit, const UfCreator& type)
      : unit_(unit),
        effects_(kEffects[std::clamp<int>(type.type, 0, std::size(kEffects) - 1)]),
        fullHealth_(std::max(type.hp, 1)) {
    unit->loadBattleTexture();
    setAnchorPoint({unit->anchorX, unit->anchorY});
    // Anchored at its left end, 20 to the left of the middle, so the full bar of 40 is centred and
    // shrinks towards the left.
    bar_ = addAnchored(createBlock(Color::Green, {40, 4}), Anchor::Left,
                       {unit->previewWidth / 2 - 20, unit->previewHeight});
    Audio::playEffect(effects_.start);
  }

  void follow(const RolerMoveBean& move, Point place) {
    // The exchange stores the new health in every case. Because health_ starts at 0, a first
    // report is never a hit; later 80 then 65 is one, and 65 then 65 is not.
    if (move.hp < std::exchange(health_, move.hp)) {
      Audio::playEffect(effects_.fight);
      // The explosion goes to the parent, before the removal below, so that it outlives a
      // destroyed troop.
      getParent()->add(TQAnimateFX::createWithAnitmateFrameName(effects_.explosion, true, false, 1, 99, 0.05F), place,
                       MapZ::kTips);
    }
    if (move.hp <= 0) return removeFromParent();

    const bool moves = place != getPosition();
    // Sounds only on the change from standing to moving, not on every report of a longer march.
    if (moves && !std::exchange(moving_, true)) Audio::playEffect(effects_.move);
    moving_ = moves;
    // 30 of 120 health gives a width of 10; the cap holds the bar at 40 if the health exceeds the
    // type's figure.
    bar_->stretchTo({40 * std::min(static_cast<float>(move.hp) / static_cast<float>(fullHealth_), 1.F), 4});
    setZOrder(MapZ::at(place));
    // Ends the previous glide and the endless animation, which would otherwise keep running beside
    // the new ones.
    stopAllActions();
    runAction(act::moveTo(1, place));
    runAction(act::repeatForever(UnitLook::playBattleMoveAnimate(*unit_, move.d)));
  }

 private:
  Ref<UnitBean> unit_;
  KindEffects effects_;
  int fullHealth_;
  int health_ = 0;
  bool moving_ = false;
  Ref<Node> bar_;
};

MyUnionFightMap* MyUnionFightMap::create(Callback onBackKey) {
  auto* map = make<MyUnionFightMap>(std::move(onBackKey));
  map->loadTmx("map/ditu002.tmx");
  addSurroundings(map);
  map->centerView();
  return map;
}

MyUnionFightMap::MyUnionFightMap(Callback onBackKey) : onBackKey_(std::move(onBackKey)) {}

void MyUnionFightMap::show(const UnionFightMoves& moment, const std::vector<UfCreator>& types) {
  secondsLeft_ = moment.time;
  for (const RolerMoveBean& move : moment.moves) {
    const auto type = std::ranges::find(types, move.rId, &UfCreator::creatorId);
    UnitBean* unit = MyGameInfo::getInstance()->findUnitBean(move.rId);
    // The types come from the scene's list of choices, so moves that arrive before that list show
    // nothing.
    if (type == types.end() || !unit) continue;
    const Point place = transTiledToMap({move.x, move.y});
    // One sprite per owner and unit type. Troops that the report leaves out stay as they are.
    Weak<ZVUfightSprite>& troop = troops_[{move.fid, move.rId}];
    if (!troop && move.hp > 0) troop = add(make<ZVUfightSprite>(unit, *type), place);
    if (troop) troop->follow(move, place);
  }
}

void MyUnionFightMap::registerWithTouchDispatcher() {
  TQScrollTMXTileMap::registerWithTouchDispatcher();
  // Registered and removed together with touch, so the map hears the back key only while it also
  // takes touches.
  KeyDispatcher::getInstance()->add(this);
}

void MyUnionFightMap::unRegisterWithTouchDispatcher() {
  TQScrollTMXTileMap::unRegisterWithTouchDispatcher();
  KeyDispatcher::getInstance()->remove(this);
}
