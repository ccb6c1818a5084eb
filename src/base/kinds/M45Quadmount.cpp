// The quad anti-aircraft mount: it turns, and fires at aircraft alone. Its life and range do not grow with its level.

#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "engine/core/Format.h"
#include "framework/util/TQUtil.h"

namespace kinds {
namespace {

// The stem of the frame names, shared by the firing animation, the turning state at home and the
// battle state.
constexpr const char* kFrames = "M45Quadmount";
// Of the four barrels, by direction.
constexpr Point kFlashOffsets[kDirectionCount][4] = {
    {{21, 113}, {22, 119}, {47, 104}, {50, 95}},      {{70, 85}, {108, 85}, {73, 93}, {105, 93}},
    {{150, 119}, {153, 114}, {128, 103}, {126, 95}},  {{161, 144}, {163, 151}, {163, 129}, {161, 119}},
    {{127, 165}, {127, 170}, {151, 146}, {151, 156}}, {{68, 156}, {72, 174}, {107, 156}, {103, 174}},
    {{59, 169}, {61, 171}, {33, 151}, {35, 160}},     {{20, 146}, {18, 153}, {18, 130}, {20, 120}},
};

// All four points of the direction's row become the span, so each shot shows four flashes. The
// suffix lookup checks the direction before the plain array is indexed with it. At 0.05 seconds a
// frame, the flashes run as fast as the barrels.
Action* getFireAnimate(int direction) {
  Animation barrels = TQUtil::initAction(strf("%s%s", kFrames, kDirectionSuffixes.at(direction)), 0.05F);
  return createFiring(std::move(barrels), "m45gunlight", direction, kFlashOffsets[direction], 0);
}

// The interval comes from the record's level and the range from the row's base value. The damage
// is still missing here, because setBattleLevel works it out.
MyBattleState* createBattleState(const KindSetup& setup) {
  const Weapon weapon{.range = setup.row.baseRange,
                      .interval = intervalAt(setup.row, setup.record.level),
                      .sound = "diaobao1",
                      .animate = getFireAnimate};
  return AntiAircraftDefendState::create(BuildingStateId::kWorking, kFrames, 0, weapon);
}

// Its catalogue damage is that of a second, not of a shot.
void setBattleLevel(MyBattleBuilding& building) {
  // The damage of one shot is the damage per second times the seconds between shots: 50 a second
  // at an interval of 0.2 makes 10 a shot. Without the factor, a faster gun would gain twice from
  // its upgrades. The weapon is reached through DefendState, under the id used at creation.
  const ServerBuilding& row = building.getKind().getServerBuilding();
  building.getState<DefendState>(BuildingStateId::kWorking)->weapon.damage =
      damageAt(row, building.getLevel()) * intervalAt(row, building.getLevel());
}

// The damage row prints the catalogue value per second, not the amount of a single shot that the
// weapon carries in battle.
void addFigures(KindPage& page) {
  addDamageRow(page);
  // The figure is 1 at each level, which keeps the bar level, as the life does not grow. The text
  // takes the real value from the row.
  page.addBar(
      "healthIcon.png", [](int /*level*/) { return 1.F; }, strf("耐久度:%d", page.row.baseHealth));
  addIntervalRow(page);
  // The info page shows the range as a whole number, the other pages with two decimals. A range of
  // 8 reads "8格" on the first and "8.00格" on the others.
  addFact(page, page.type == KindPage::Type::Info ? strf("攻击范围:%d格", toWhole(page.row.baseRange))
                                                  : strf("攻击范围:%.2f格", page.row.baseRange));
  addFact(page, "目标部队:空中");
}

}  // namespace

// The portrait uses a different frame from the map picture, while the shop card and preview copy
// the map picture and so must be set after it.
BuildingKind M45Quadmount() {
  BuildingKind kind{.tag = BuildingTag::kAntiAircraftMount,
                    .summaryHeight = 88,
                    .picture = {.frame = "M45Quadmountld.png", .underlay = "position.png"},
                    .portrait = {.frame = "M45Quadmountrd.png", .underlay = "position.png"},
                    .turns = true};
  kind.shop = {.category = Military, .card = kind.picture, .preview = kind.picture};
  // Its frames leave room for the barrels to turn.
  kind.pages.pictureAtOwnSize = true;
  // Returns the same field that the durability row prints, whatever the level.
  kind.life = [](const ServerBuilding& row, int /*level*/) { return static_cast<float>(row.baseHealth); };
  kind.home.createState = [](const KindSetup& setup) { return createTurningState(setup, kFrames); };
  // Uses the base range in place of setGrowingRing, to match the weapon, whose range also stays at
  // the base value.
  kind.home.setNormalLevel = [](MyBuilding& building) {
    setRangeRing(building, building.getKind().getServerBuilding().baseRange);
  };
  kind.battle = {.targetKind = TargetKind::kAntiAircraftMount,
                 .scaffold = kScaffold2x2,
                 .createState = createBattleState,
                 .setBattleLevel = setBattleLevel};
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　M45四联防空炮『英文：M45Quadmount』以四挺勃朗宁M2\n"
      "重机枪所构成，美国Maxon 公司制造。配备电动枪座以便於射手\n"
      "追踪和瞄準空中目标。射速快，是二战到1950年代美军主要野战\n"
      "防空和机场要地防空武器之一，被誉为“低空的恶魔”。";
  return kind;
}

}  // namespace kinds
