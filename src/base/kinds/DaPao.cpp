// The anti-tank gun: it turns, outranges everything else on the ground, and hurts all the troops around its target. Its
// life does not grow with its level.

#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "engine/core/Format.h"
#include "framework/util/TQUtil.h"

namespace kinds {
namespace {

// Used by the battle state and by the page text, so the figure that players read is the one that
// the gun fights with.
constexpr int kSplashRadius = 1;
// The direction's suffix is appended to this prefix to find the frames. The battle state gets the
// bare prefix.
constexpr const char* kFiringFrames = "antiTankf";
// One muzzle point for each direction. The index is the one used for kDirectionSuffixes, so both
// tables must keep the same order of directions.
constexpr std::array<Point, kDirectionCount> kFlashOffsets = {
    {{27, 53}, {89, 33}, {150, 55}, {172, 96}, {149, 136}, {87, 160}, {26, 136}, {1, 95}}};

// The recoil's 0.12 seconds a frame also paces the flash, because createFiring reads the delay
// from the animation it is given. The span covers one point of a static table, so it stays valid
// after this call.
Action* getFireAnimate(int direction) {
  Animation recoil = TQUtil::initAction(strf("%s%s", kFiringFrames, kDirectionSuffixes.at(direction)), 0.12F, true);
  return createFiring(std::move(recoil), "firelight", direction, {&kFlashOffsets.at(direction), 1}, 0);
}

// The weapon starts with the row's base range and without damage; setBattleLevel fills in both for
// the building's level. The interval is the base one and is not changed there, so the gun fires no
// faster at higher levels.
MyBattleState* createBattleState(const KindSetup& setup) {
  const Weapon weapon{.range = setup.row.baseRange,
                      .interval = setup.row.baseAttackSpeed,
                      .sound = "antiTank",
                      .soundWeight = 10,
                      .animate = getFireAnimate};
  return AoeDefendState::create(BuildingStateId::kWorking, kFiringFrames, 0, weapon, kSplashRadius);
}

// Needs the state that createBattleState made, since the pointer is used without a check. Both
// values are assigned, not added, so running it again at the same level gives the same weapon.
void setBattleLevel(MyBattleBuilding& building) {
  const ServerBuilding& row = building.getKind().getServerBuilding();
  Weapon& weapon = building.getState<DefendState>(BuildingStateId::kWorking)->weapon;
  weapon.damage = damageAt(row, building.getLevel());
  weapon.range = rangeAt(row, building.getLevel());
}

void addFigures(KindPage& page) {
  addDamageRow(page);
  addRangeRow(page);
  addFact(page, strf("耐久度:%d", page.row.baseHealth));
  // An info page shows the radius as "1格" and other pages as "1.00格". The cast supplies the
  // floating value that the second format needs.
  addFact(page, page.type == KindPage::Type::Info ? strf("攻击溅射范围:%d格", kSplashRadius)
                                                  : strf("攻击溅射范围:%.2f格", static_cast<float>(kSplashRadius)));
  addFact(page, "目标部队:地面");
}

}  // namespace

BuildingKind DaPao() {
  const Look picture{.frame = "antiTankld.png", .underlay = "position.png"};
  BuildingKind kind{
      .tag = BuildingTag::kAntiTankGun, .summaryHeight = 88, .picture = picture, .portrait = picture, .turns = true};
  // Ignores the level and returns baseHealth, the same field that the durability line on the pages
  // prints.
  kind.life = [](const ServerBuilding& row, int /*level*/) { return static_cast<float>(row.baseHealth); };
  kind.home.recyclable = true;
  kind.home.createState = [](const KindSetup& setup) { return createTurningState(setup, "antiTank"); };
  // Takes the ring from rangeAt, as the battle hook does for the weapon, so the ring drawn at home
  // matches the reach in battle.
  kind.home.setNormalLevel = setGrowingRing;
  // Names every hook in one assignment, which replaces the whole battle block. A field set before
  // it would be lost.
  kind.battle = {.targetKind = TargetKind::kAntiTankGun,
                 .scaffold = kScaffold2x2,
                 .scaffoldLife = fixedLife(50),
                 .createState = createBattleState,
                 .setBattleLevel = setBattleLevel};
  kind.shop = {.category = Military, .card = picture, .preview = picture, .placingLimit = Limit::None};
  kind.pages = {.figures = addFigures,
                .introduction =
                    "简介：\n　　美军M1 57mm反坦克炮是典型的舶来品,它的原型是英军装备\n"
                    "的6磅反坦克炮,并在北非让沙漠之狐没少挨打。M1 57mm反坦克\n"
                    "炮配有穿甲弹（AP-T M70型，无炸药装填）和被帽穿甲弹（APC\n"
                    "-T M86型）也有脱壳穿甲弹（APDS）,用于射击坦克的侧甲,这种\n"
                    "弹可以提供不少威力,在巷战时也是德国坦克手们的噩梦。"};
  return kind;
}

}  // namespace kinds
