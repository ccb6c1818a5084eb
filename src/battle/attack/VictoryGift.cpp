/*
 * Makes a gift leap out of the enemy headquarters and land a few tiles away, where the player can
 * tap it. The gift, its shadow and the map's scrolling run for the same time, so that the gift
 * comes to rest at the centre of the window. It answers whether a gift appeared, which takes both
 * a headquarters and a known picture.
 */
#include "battle/attack/VictoryGift.h"

#include <cmath>

#include "battle/Battlefield.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TouchPriority.h"

bool popVictoryGift(MyBattleMap& map, std::string_view picture, Callback onTap) {
  constexpr float kLeapSeconds = 1.5F;
  constexpr float kLeapTiles = 5;

  MyBattleBuilding* headquarters = Battlefield::findHeadquarters(map);
  SpriteFrame* frame = SpriteFrame::named(picture);
  if (!headquarters || !frame) return false;

  const auto angle = static_cast<float>(Random::below(360));
  const Point start = headquarters->getPosition();
  const Point landing =
      map.transTiledToMap(headquarters->getPositionByTiled() + Point{std::sin(angle), std::cos(angle)} * kLeapTiles);

  const auto clickGiftCallBack = [onTap = std::move(onTap)](MenuItem* item) {
    // Disabled before the callback, so that further taps can't claim the gift again.
    item->setEnabled(false);
    onTap();
  };
  MenuItem* gift = SpriteMenuItem::create(Sprite::create(frame), nullptr, clickGiftCallBack);
  gift->runAction(act::repeatForever(act::sequence({act::scaleTo(0.2F, 0.9F), act::scaleTo(0.2F, 1)})));

  // The shadow lies a third of the picture's height below its centre, at the start and at the
  // landing alike.
  const Point underfoot{0, -gift->getHeight() / 3};
  Sprite* shadow = map.add(Sprite::create("ui/shadow.png"), start + underfoot, BattleZ::kTroops);
  shadow->setScale(2.2F);
  shadow->runAction(act::easeIn(act::moveTo(kLeapSeconds, landing + underfoot), 2));

  Menu* menu = map.add(MyPriorityMenu::create(TouchPriority::Popup, {gift}), start, BattleZ::kTroops);
  menu->setOpacity(0);
  // The leap eases like the shadow's slide, which keeps the two together on the way.
  menu->runAction(act::spawn({act::fadeIn(0.3F), act::easeIn(act::jumpTo(kLeapSeconds, landing, 200, 1), 2)}));

  // Shifts the map by the distance from the landing place to the window's centre, both taken
  // before the map moves.
  map.runAction(TQMoveTo::create(kLeapSeconds, map.getPosition() + winCenter() - map.toWorld(landing)));
  return true;
}
