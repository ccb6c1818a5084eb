// The aggrandizement tower: the buildings around it last longer and hit harder. Its upgrades take time.

#include "base/KindPage.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "base/kinds/Towers.h"
#include "battle/BuffStates.h"
#include "battle/MyBattleBuilding.h"
#include "engine/core/Format.h"

namespace kinds {
namespace {

constexpr Glow kLightBall{"sfx/lightBall.plist", {-5, -50}, 0.8F};

MyBattleState* createBattleState(const KindSetup& setup) {
  return AggrandizementBuffState::create(BuildingStateId::kWorking, createGlowingPicture(setup.kind, kLightBall));
}

// Takes its strength from the same abilityAt that addFigures shows, so page and battle agree for a
// given level.
void setBattleLevel(MyBattleBuilding& building) {
  setBuffLevel(building, abilityAt(building.getKind().getServerBuilding(), building.getLevel()));
}

void addFigures(KindPage& page) {
  const auto percent = [&](int level) { return abilityAt(page.row, level); };
  const float now = percent(page.level);
  // While the page shows a gain, the text adds the difference to the next level: 10% now and 12.5%
  // next read as 10.0%+2.5%. Otherwise the next level isn't looked up for the text.
  page.addBar("attackRateIcon.png", percent,
              page.showsGain() ? strf("增益比例:%.1f%%+%.1f%%", now, percent(page.level + 1) - now)
                               : strf("增益比例:%.1f%%", now));
  addBuffRows(page);
  addFact(page, "目标建筑:除地雷外所有建筑");
}

}  // namespace

BuildingKind Aggrandizement() {
  BuildingKind kind{.tag = BuildingTag::kAggrandizementTower,
                    .summaryHeight = 88,
                    .picture = {"Aggrandizement.png", {0.45, 0.2}},
                    .portrait = {"Aggrandizement.png", {0.4, 0.25}}};
  // The preview copies kind.picture, which must be set by then; a later change to the picture
  // wouldn't reach the shop.
  kind.shop = {.category = Military, .card = {"Aggrandizement.png", {0.41, 0.63}, 0.8F}, .preview = kind.picture};
  glowAtHome(kind, kLightBall);
  kind.home.finish = addTimedUpgrade;
  // Replaces the whole battle part. Fields not named here take their defaults, so anything set in
  // it earlier would be lost.
  kind.battle = {.targetKind = TargetKind::kAggrandizementTower,
                 .scaffold = kScaffold3x3,
                 .scaffoldLife = fixedLife(100),
                 .createState = createBattleState,
                 .setBattleLevel = setBattleLevel,
                 .finish = keepUpgradeStart};
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　在强化器增益范围内的所有建筑，在战斗过程中增加一定的\n"
      "耐久度，有攻击力的防御建筑在增益范围内增加一定的攻击力。\n"
      "强化器的增益比例随强化器等级的增加而增加。";
  return kind;
}

}  // namespace kinds
