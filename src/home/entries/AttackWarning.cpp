// The computer's attackers, gathered at the edge of the home base.

#include "base/MyMap.h"
#include "battle/UnitLook.h"
#include "data/records/BaseRecords.h"
#include "data/records/UnitBean.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyMenuItem.h"
#include "home/BattleEntries.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "home/entries/DefendList.h"

namespace BattleEntries {
namespace {

constexpr int kTwoGroupsFromLevel = 17;
constexpr int kInfoButtonTag = 1063;
// Base of the drawing order: a troop's height on the map is taken off it, so troops lower down
// cover those behind. The info button goes one above.
constexpr int kTroopsZ = 999999;
// From the gathering spot to the info button. moveToAttackerLoc() takes it off again to find the
// spot, so both must use the same value.
constexpr Point kInfoButtonOffset{60, 90};

// One of the four sides of the map. Steps are in tiles.
struct Approach {
  // The first tile tried, 16 tiles from (30, 30).
  Point nearestSpot;
  Point outwards;
  // Added once when the search is over, whether or not it had to move.
  Point afterSearch;
  bool flipX;
  bool flipY;
};

// Indexed by the direction in the attacker's record, so the order must not change.
constexpr Approach kApproaches[] = {{{30, 46}, {0, 1}, {0, 0}, false, false},
                                    {{14, 30}, {-1, 0}, {-1, 0}, false, false},
                                    {{46, 30}, {1, 0}, {0, 0}, true, false},
                                    {{30, 14}, {0, -1}, {0, -1}, true, true}};

Point findGatheringSpot(const MyMap& map, const Approach& approach) {
  constexpr int kFurtherTries = 7;
  Point spot = approach.nearestSpot;
  // Moves three tiles outwards while the map reports a collision, seven times at most; the seventh
  // new spot is taken without a test. On the second approach, one collision at (14, 30) leads to
  // (11, 30), and afterSearch makes it (10, 30).
  for (int i = 0; i < kFurtherTries && map.collisionDetectionSpecial(spot, {7, 7}); ++i) spot += approach.outwards * 3;
  return spot + approach.afterSearch;
}

// Arrows that pass through the group from its inner side and run on outwards, fading; the picture is mirrored across
// for the third approach and both ways for the fourth.
void addArrows(MyMap& map, const Approach& approach, Point spot, float troopTiles, bool large) {
  // Half the length of one leg. Both legs are equally long and take the same time, so the arrow
  // keeps its speed through the middle.
  const float reach = (large ? 1 : 0.5F) * troopTiles;
  const float seconds = large ? 1.5F : 1;
  const Point start = map.transTiledToMap(spot - approach.outwards * reach);
  const Point middle = map.transTiledToMap(spot + approach.outwards * reach);
  const Point end = map.transTiledToMap(spot + approach.outwards * (3 * reach));

  // Captures by value, because the arrows start it after this function has returned.
  const auto runAttackerWave = [=](Node* arrow) {
    arrow->runAction(act::repeatForever(
        act::sequence({act::spawn({act::fadeIn(0.5F), act::moveTo(seconds, middle)}),
                       act::spawn({act::moveTo(seconds, end), act::fadeOut(1)}), act::moveTo(0, start)})));
  };
  for (int i = 0; i < (large ? 3 : 2); ++i) {
    Sprite* arrow = map.add(Sprite::create("defendwave.png"), start, 0);
    arrow->setScale(troopTiles * (large ? 160.F : 100.F) / std::max(arrow->getWidth(), 1.F));
    arrow->setFlipX(approach.flipX);
    arrow->setFlipY(approach.flipY);
    arrow->setOpacity(0);
    // Arrows start one second apart. A round takes 3 seconds for the three arrows of a large group
    // and 2 for the two of a small one, so they stay evenly spaced.
    arrow->runAction(act::sequence({act::delay(static_cast<float>(i)), act::call(runAttackerWave)}));
  }
}

void addTroops(MyMap& map, const AttackerInfoBean& attacker, int direction, Point spot) {
  const auto addTroop = [&](Point tile) {
    const Point position = map.transTiledToMap(tile);
    return map.add(UnitLook::getAttackSprite(*attacker.card->getCreator(), direction), position,
                   kTroopsZ - static_cast<int>(position.y));
  };
  // One to nine attackers show as a single troop without arrows. Other counts below 100 show as
  // two by two, and 100 or more as three by three.
  if (attacker.attackerCount >= 1 && attacker.attackerCount <= 9) {
    addTroop(spot);
    return;
  }

  // A small troop still takes a tile, or the group would stand on one spot.
  const Size size = UnitLook::getAttackSprite(*attacker.card->getCreator(), direction)->getContentSize();
  // Spacing in whole tiles, one per 60 of the sprite's longer side: 130 gives 2, and 40 is raised
  // from 0 to 1.
  const float pitch = std::max(std::trunc(std::max(size.width, size.height) / 60), 1.F);
  const bool large = attacker.attackerCount >= 100;
  const int side = large ? 3 : 2;
  // The first troop's tile, set back so that the group surrounds the spot. With a pitch of 2, a
  // small group starts at (-1, -1) from it and a large one at (-2, -2).
  const Point corner = spot - (large ? Point{pitch, pitch} : Point{std::trunc(pitch / 2), 1});
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) addTroop(corner + Point{column, row} * pitch);
  }
  addArrows(map, kApproaches[direction], spot, pitch, large);
}

MenuItem* createInfoButton(StartScene* scene, const AttackerInfoBean& attacker) {
  const int maxLevel = attacker.cpuWarMaxLevel;
  MenuItem* button = SpriteMenuItem::create("defendBP.png", "defendBP.png", [scene, maxLevel] {
    // Up to level 2 there is no choice of waves: the button leads straight to the defence at the
    // highest level.
    maxLevel > 2 ? toGetDefendList(scene) : toDefendScene(scene, maxLevel);
  });

  const Point portrait{52, button->getHeight() - 50};
  button->add(Sprite::create("creatorLight.png"), portrait)->setScale(0.59F);
  if (!attacker.attackerAvatarStr.empty()) {
    Sprite* avatar = button->add(Sprite::create(attacker.attackerAvatarStr), portrait);
    // The larger ratio wins, so the avatar covers at least 85 by 80 whatever its shape.
    avatar->setScale(std::max(85 / std::max(avatar->getWidth(), 1.F), 80 / std::max(avatar->getHeight(), 1.F)));
  }

  Point line = portrait + Point{108, 26};
  for (const std::string& text :
       {attacker.attackerNickname, attacker.cpuWarLevel < 0 ? "??级" : strf("%d级", attacker.cpuWarLevel),
        std::string(MyUtil::getCountStrByCount(attacker.attackerCount))}) {
    button->add(Label::create(text, 18, DialogColor::kText), line);
    line.y -= 26;
  }
  return button;
}

void addAttackArmy(StartScene* scene, const AttackerInfoBean& attacker, int direction) {
  // A direction outside the four approaches adds neither troops nor button.
  if (direction < 0 || direction >= std::ssize(kApproaches)) return;
  MyMap& map = *scene->getMap();
  const Point spot = findGatheringSpot(map, kApproaches[direction]);
  // Without a card there is nothing to draw, but the button still appears and the defence can be
  // started.
  if (attacker.card) addTroops(map, attacker, direction, spot);
  map.add(Menu::create({createInfoButton(scene, attacker)}), map.transTiledToMap(spot) + kInfoButtonOffset,
          kTroopsZ + 1, kInfoButtonTag);
}

void moveToAttackerLoc(StartScene* scene) {
  MyMap& map = *scene->getMap();
  const Node* button = map.getChildByTag(kInfoButtonTag);
  if (!button) return;
  // The map position that brings the spot to the window's centre. With the centre at (480, 320), a
  // spot at (1000, 600) and a scale of 0.5, it is (-20, 20).
  const Point centred = winCenter() - (button->getPosition() - kInfoButtonOffset) * map.getScale();
  // An action bar that closes later must not take the view back from the attackers.
  map.forgetRest();
  map.runAction(act::easeInOut(TQMoveTo::create(2, centred), 2));
}

void addLevelBadge(Node& button, const AttackerInfoBean& attacker) {
  const Point foot{button.getWidth() / 2, 14};
  if (attacker.cpuWarLevel >= attacker.cpuWarMaxLevel) {
    button.add(Label::create("Lv:MAX", 22), foot)->setScaleX(0.93F);
    return;
  }
  // The letters end at the middle of the button and the number begins there. A negative level is
  // shown as unknown.
  button.addAnchored(Label::create("Lv:", 25), Anchor::Right, foot);
  if (attacker.cpuWarLevel < 0) {
    button.addAnchored(Label::create("??", 23), Anchor::Left, foot);
  } else {
    button.addAnchored(Digits::kNumber6.label(attacker.cpuWarLevel), Anchor::Left, foot)->setScale(0.7F);
  }
}

}  // namespace

// Puts the warning at the side of the screen and the attackers on the map. The side button finds
// the group by the tag of its info button at the moment it is pressed, so the order of the two
// steps does not matter.
void addAttackInfo(StartScene* scene, const AttackerInfoBean& attacker) {
  MenuItem* button = SideButtons::createButton("defendButton.png", 75, [scene] { moveToAttackerLoc(scene); });
  addLevelBadge(*button, attacker);
  button->setScale(0.9F);
  SideButtons::addDisplayHuodong(scene, button);

  addAttackArmy(scene, attacker, attacker.attackerDirection);
  // From level 17 a second group with its own button gathers on another side.
  if (attacker.cpuWarLevel >= kTwoGroupsFromLevel) addAttackArmy(scene, attacker, attacker.otherAttackerDirection);
}

}  // namespace BattleEntries
