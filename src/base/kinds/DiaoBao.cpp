// The machine-gun bunker, and the gold bunker, which adds a growing range and a garrison. Both fire at ground and air.

#include "base/DefenceStates.h"
#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"

namespace kinds {
namespace {

using Range = float (*)(const ServerBuilding& row, int level);

// One muzzle point for each direction, in the order of kDirectionSuffixes. Both bunkers use this
// table, so a change to it moves the flash on each of them.
constexpr std::array<Point, kDirectionCount> kFlashOffsets = {
    {{36, 34}, {47, 18}, {74, 37}, {92, 52}, {76, 71}, {50, 83}, {25, 68}, {6, 50}}};

// The bunker does not turn, so its body is a single still frame whatever the direction, and the
// direction chooses just the flash and its place. The body's 0.2 seconds also set the flash's
// pace. The last argument gives the flash a depth of 1, where the turning guns pass 0.
Action* getFireAnimate(const char* picture, int direction) {
  Animation body{.frames = {SpriteFrame::named(picture)}, .delay = 0.2F};
  return createFiring(std::move(body), "gunlight", direction, {&kFlashOffsets.at(direction), 1}, 1);
}

// createBunkerWeapon fills in the row's base range, which the given range function replaces here.
// The interval is settled now from the record's level, and setBattleLevel does not touch it again.
MyBattleState* createBattleState(const KindSetup& setup, Range range) {
  const int level = setup.record.level;
  Weapon weapon = createBunkerWeapon(setup.kind, level);
  weapon.range = range(setup.row, level);
  return DefendState::create(BuildingStateId::kWorking, setup.kind.picture.create(), 0, weapon);
}

// Assigns the catalogue damage and range first and adds the garrison's share afterwards. The order
// matters, because assigning the damage later would wipe out what the troops add.
void setBattleLevel(MyBattleBuilding& building, Range range) {
  const ServerBuilding& row = building.getKind().getServerBuilding();
  auto* state = building.getState<DefendState>(BuildingStateId::kWorking);
  state->weapon.damage = damageAt(row, building.getLevel());
  state->weapon.range = range(row, building.getLevel());

  const StationArmy* garrison = building.getStationArmy();
  // A bunker without a garrison keeps the plain catalogue figures and its own life.
  if (!garrison) return;
  logDebug("befor add life:%f", state->getMaxLife());
  logDebug("befor add damage:%f", state->weapon.damage);
  // The garrison's life is added to the maximum that the state holds at this moment, so the state
  // must already have its own life.
  state->setFullLife(state->getMaxLife() + building.getGarrisonLife());
  // Each occupied slot adds its damage once for each soldier: a slot with damage 4 and count 5
  // adds 20 to the weapon.
  for (const StationArmyBean& slot : garrison->occupiedSlots()) {
    state->weapon.damage += slot.damage * static_cast<float>(slot.count);
  }
  logDebug("after add life:%f", state->getMaxLife());
  logDebug("after add damage:%f", state->weapon.damage);
}

// Builds what the two bunkers share. The range function is a plain pointer copied into the hooks,
// so they stay usable after this call returns, and the same function serves the ring at home and
// the weapon in battle.
BuildingKind createBunker(int tag, const char* frame, int targetKind, Range range, Limit limit) {
  const Look picture{frame, {0.45, 0.5}};
  BuildingKind kind{.tag = tag, .summaryHeight = 70, .picture = picture, .portrait = picture};
  kind.home.createState = [](const KindSetup& setup) {
    return DefendInCreateState::create(BuildingStateId::kWorking, setup.kind.picture.create());
  };
  // Draws the ring again from the building's present level; with a fixed range function the result
  // is the same at each level.
  kind.home.setNormalLevel = [range](MyBuilding& building) {
    setRangeRing(building, range(building.getKind().getServerBuilding(), building.getLevel()));
  };
  kind.battle = {.targetKind = targetKind,
                 .scaffold = kScaffold2x2,
                 .createState = [range](const KindSetup& setup) { return createBattleState(setup, range); },
                 .setBattleLevel = [range](MyBattleBuilding& building) { setBattleLevel(building, range); }};
  // One limit governs both the shop card and the placing, so a premium bunker is restricted in
  // both places.
  kind.shop = {.category = Military,
               .card = {frame, {0.45, 0.65}},
               .preview = picture,
               .cardLimit = limit,
               .placingLimit = limit};
  return kind;
}

}  // namespace

// Binds the bunker's frame name into the animation hook, which leaves the direction as its one
// open argument, the form that Weapon::animate takes. The level affects the interval here but not
// the range.
Weapon createBunkerWeapon(const BuildingKind& bunker, int level) {
  const ServerBuilding& row = bunker.getServerBuilding();
  return {.range = row.baseRange,
          .interval = intervalAt(row, level),
          .sound = "diaobao1",
          .animate = std::bind_front(getFireAnimate, bunker.picture.frame)};
}

BuildingKind DiaoBao() {
  // The lambda captures nothing, so it converts to the plain function pointer that Range requires.
  const Range fixed = [](const ServerBuilding& row, int /*level*/) { return row.baseRange; };
  BuildingKind kind = createBunker(BuildingTag::kBunker, "diaobao.png", TargetKind::kBunker, fixed, Limit::None);
  kind.home.recyclable = true;
  kind.pages.figures = [](KindPage& page) {
    if (page.type == KindPage::Type::Info) page.setTitle("机枪碉堡");
    addDamageRow(page);
    page.addLife();
    addIntervalRow(page);
    // Prints baseRange directly, which agrees with the fixed range function given to createBunker.
    addFact(page, strf("攻击范围:%.2f格", page.row.baseRange));
    addFact(page, "目标部队:地面，空中");
  };
  kind.pages.introduction =
      "简介：\n　　碉堡『英文：bunker』使用木、石、铁或混凝土制军事上的\n"
      "防御建筑物，完全或部分埋在地下以防御炮火，并作为自卫基地\n"
      "。第一次世界大战、第二次世界大战和冷战时期尤为常见。常有\n"
      "地道、战壕或交通壕连接，布有机枪、大炮，能防御上方炮火及\n"
      "空中攻击，填补战壕的防御漏洞，有些碉堡还可以抵御毒气和核\n"
      "辐射。碉堡常以部份或完全埋在土中，用以隐蔽或防御炮火。";
  return kind;
}

// Passes rangeAt itself as the range function, so the ring, the weapon and the range row on the
// pages grow by the same rule.
BuildingKind GoldDiaoBao() {
  BuildingKind kind =
      createBunker(BuildingTag::kGoldBunker, "mydiaobao.png", TargetKind::kGoldBunker, rangeAt, Limit::Premium);
  kind.hasGarrison = true;
  // Appends to the button list, so the buttons that a kind starts with are kept.
  kind.home.buttons.push_back(BuildingInput::kGarrison);
  // Sets one field of the battle block that createBunker has filled; assigning a new block here
  // would drop its hooks.
  kind.battle.scaffoldLife = fixedLife(100);
  kind.pages.figures = [](KindPage& page) {
    addDamageRow(page);
    page.addLife();
    addRangeRow(page);
    // The row's label is kept so that the upgrade page can recolour it. The row has no rule of its
    // own, so one is added after it.
    Label* interval = addIntervalRow(page);
    if (page.type == KindPage::Type::Upgrade) interval->setColor({254, 218, 140});
    page.addUnderline();
    addFact(page, "目标部队:地面，空中");
  };
  kind.pages.introduction =
      "简介：\n　　二战后期新型碉堡，拥有极强的攻击力与惊人的墙壁。由一\n"
      "些硬度韧度的金属混合，故外壁呈现耀眼的黄金色。安装了防空\n"
      "雷达，外墙上的战斗位置安装有37MM高是飞机的噩梦，几百斤\n"
      "炸弹也只能让该碉堡晃两下。";
  return kind;
}

}  // namespace kinds
