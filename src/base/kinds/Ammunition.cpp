// The ammunition depot: the anti-tank guns and bunkers around it fire faster.

#include "base/DefenceStates.h"
#include "base/KindPage.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "base/kinds/Towers.h"
#include "battle/BuffStates.h"
#include "battle/MyBattleBuilding.h"

namespace kinds {
namespace {

// The one source of the percentage, for the page and the battle alike. It grows from baseDamage by
// updateDamageRate, so here the row's damage columns hold a bonus in firing speed.
float percentAt(const ServerBuilding& row, int level) {
  return MyUtil::updateLevelByCount(row.baseDamage, level, row.updateDamageRate);
}

// The buff state is made for battle only; at home the depot gets a DefendInCreateState instead.
MyBattleState* createBattleState(const KindSetup& setup) {
  return AmmunitionBuffState::create(BuildingStateId::kWorking, setup.kind.picture.create());
}

void setBattleLevel(MyBattleBuilding& building) {
  setBuffLevel(building, percentAt(building.getKind().getServerBuilding(), building.getLevel()));
}

void addFigures(KindPage& page) {
  page.addFigure(
      "attackRateIcon.png", [&](int level) { return percentAt(page.row, level); }, "攻速增益比例:%d%%",
      "攻速增益比例:%d%%+%d%%");
  addBuffRows(page);
  addFact(page, "目标建筑:反坦克炮，机枪碉堡");
}

}  // namespace

BuildingKind Ammunition() {
  BuildingKind kind{.tag = BuildingTag::kAmmunitionDepot,
                    .summaryHeight = 88,
                    .picture = {"Ammunition.png", {0.5, 0.45}},
                    .portrait = {"Ammunition.png", {0.5, 0.45}}};
  kind.shop = {.category = Military, .card = {"Ammunition.png"}, .preview = kind.picture};
  // Reads the picture through the setup and captures nothing, because the local kind is gone once
  // this function has returned.
  kind.home.createState = [](const KindSetup& setup) {
    return DefendInCreateState::create(BuildingStateId::kWorking, setup.kind.picture.create());
  };
  kind.home.setNormalLevel = setGrowingRing;
  kind.battle = {.scaffold = kScaffold3x3,
                 .scaffoldLife = fixedLife(100),
                 .createState = createBattleState,
                 .setBattleLevel = setBattleLevel};
  // The introduction is borrowed from DiaoBao, so editing that text changes this page too.
  // Assigning pages as a whole resets the fields not named.
  kind.pages = {.figures = addFigures, .introduction = DiaoBao().pages.introduction};
  return kind;
}

}  // namespace kinds
