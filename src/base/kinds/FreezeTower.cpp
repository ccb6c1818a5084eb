// The freeze tower: it slows the ground troops that it links, and wears them down. Its upgrades take time.

#include "base/KindPage.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "base/kinds/Towers.h"
#include "battle/BeamStates.h"
#include "battle/MyBattleBuilding.h"

namespace kinds {
namespace {

// Home and battle both take the fog from here, so the tower glows at the same spot in either
// place.
constexpr Glow kFog{"sfx/iceTowerFog.plist", {-10, -15}};

// The interval is the row's base value. The damage is left for setBattleLevel, which must
// therefore run before the tower can deal its catalogue damage.
MyBattleState* createBattleState(const KindSetup& setup) {
  return FreezeDefendState::create(BuildingStateId::kWorking, createGlowingPicture(setup.kind, kFog),
                                   setup.row.baseAttackSpeed);
}

// Sets what the beam towers share first, then the damage that this tower adds to it. The state is
// looked up under kWorking, the id that createBattleState gave it.
void setBattleLevel(MyBattleBuilding& building) {
  setBeamLevel(building);
  building.getState<FreezeDefendState>(BuildingStateId::kWorking)->damage =
      damageAt(building.getKind().getServerBuilding(), building.getLevel());
}

void addFigures(KindPage& page) {
  addBeamRows(page);
  page.looksAhead = true;
  // The two formats serve the page without and with a gain. The figure reads the row through the
  // page, so it must not be called after the page is gone.
  page.addFigure(
      "damageIcon.png", [&](int level) { return damageAt(page.row, level); }, "伤害:%d", "伤害:%d+%d");
  addFact(page, page.type == KindPage::Type::Info ? "目标部队:地面" : "目标部队:地面部队");
}

}  // namespace

// The same frame is used throughout with different anchors: 0.18 in height on the map, 0.43 on the
// portrait and 0.63 on the shop card.
BuildingKind FreezeTower() {
  BuildingKind kind{.tag = BuildingTag::kFreezeTower,
                    .summaryHeight = 160,
                    .picture = {"freezeTower.png", {0.41, 0.18}},
                    .portrait = {"freezeTower.png", {0.41, 0.43}}};
  kind.shop = {.category = Military, .card = {"freezeTower.png", {0.41, 0.63}, 0.8F}, .preview = kind.picture};
  glowAtHome(kind, kFog);
  // Assigned after glowAtHome, so this is the finish hook that stays, whatever that call puts into
  // the kind.
  kind.home.finish = addTimedUpgrade;
  kind.battle = {.targetKind = TargetKind::kFreezeTower,
                 .scaffold = kScaffold2x2,
                 .createState = createBattleState,
                 .setBattleLevel = setBattleLevel,
                 .finish = keepUpgradeStart};
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　由大量科学家研发而成，本来用于食品的冷藏，一些军事科\n"
      "学家经过研究，改装成军事建筑，当敌人进攻时制造冰块，能够\n"
      "减慢敌人的移动过速度，并且对敌人造成伤害。";
  return kind;
}

}  // namespace kinds
