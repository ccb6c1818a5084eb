/*
 * Turns a catalogue row and a level into damage, interval and range, and builds from these the
 * range rings and page rows that the shooting kinds share. The ring and the rows call the same
 * three figure functions that the kinds' battle hooks use, so changing a formula changes the
 * display and the fight together. The firing animation and the turning state stand apart from the
 * figures and work from frame names. Nothing is kept between calls; the results live in the
 * building, the page or the returned object.
 */
#include "base/kinds/Guns.h"

#include "base/DefenceStates.h"
#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "engine/core/Format.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/util/TQUtil.h"

namespace kinds {

float damageAt(const ServerBuilding& row, int level) {
  return MyUtil::updateLevelByRate(0, row.baseDamage, level, row.updateDamageRate);
}

float intervalAt(const ServerBuilding& row, int level) {
  return MyUtil::updateLevelByCount(row.baseAttackSpeed, level, row.updateAttackSpeedRate);
}

float rangeAt(const ServerBuilding& row, int level) {
  return MyUtil::updateLevelByCount(row.baseRange, level, row.updateRangeRate);
}

// Plays the gun's frames together with one flash for each offset. The flash frames come from the
// prefix and the direction's suffix, so the artwork must follow that naming.
Action* createFiring(Animation gun, const char* flashPrefix, int direction, std::span<const Point> offsets,
                     int flashZ) {
  // A flash keeps step with the gun's frames.
  const Animation frames = TQUtil::initAction(strf("%s%s", flashPrefix, kDirectionSuffixes.at(direction)), gun.delay);
  // The gun's delay has been read by now, which matters because the gun is moved away in the last
  // line. A flash that cannot be created is left out, and the gun still plays.
  std::vector<Ref<TQFX>> flashes;
  for (const Point offset : offsets) {
    if (TQFX* flash = TQFX::create(frames, 0, flashZ)) flashes.emplace_back(flash)->setPosition(offset);
  }
  return TQAnimateWithFx::create(std::move(gun), std::move(flashes));
}

// The item name is used for the turning state alone; during placing the kind's own picture is
// shown.
MyState* createTurningState(const KindSetup& setup, const char* itemStr) {
  if (setup.placing) return DefendInCreateState::create(BuildingStateId::kWorking, setup.kind.picture.create());
  return TurnZHSNormalState::create(BuildingStateId::kWorking, itemStr);
}

void setRangeRing(MyBuilding& building, float range) {
  // Sets the ring on the working and the upgrading state, so it stays right when the building
  // passes from one to the other. An id without such a state is skipped.
  for (const int id : {BuildingStateId::kWorking, BuildingStateId::kUpgrading}) {
    if (auto* state = building.getState<DefendInCreateState>(id)) state->setAttackRange(range);
  }
}

void setGrowingRing(MyBuilding& building) {
  setRangeRing(building, rangeAt(building.getKind().getServerBuilding(), building.getLevel()));
}

void addDamageRow(KindPage& page) {
  const auto damage = [&](int level) { return damageAt(page.row, level); };
  page.addFigure("damageIcon.png", damage, "每秒造成伤害:%d", "每秒造成伤害:%d+%d");
}

// The gain format receives two numbers, the present range and the step per level, and the plain
// one receives just the range. A caller's own formats must fit that.
void addRangeRow(KindPage& page, std::string_view format, std::string_view gainFormat) {
  const auto range = [&](int level) { return rangeAt(page.row, level); };
  page.addBar("attackRangeIcon.png", range,
              page.showsGain() ? strf(gainFormat, range(page.level), page.row.updateRangeRate)
                               : strf(format, range(page.level)));
}

Label* addIntervalRow(KindPage& page) {
  // The bar needs a figure that grows with the level, but the interval shrinks. Measuring the time
  // saved turns it round: a base of 1.0 and an interval of 0.8 give 0.2.
  const auto timeSaved = [&](int level) { return page.row.baseAttackSpeed - intervalAt(page.row, level); };
  const float interval = intervalAt(page.row, page.level);
  // The gain text already has a minus sign, so the rate's own sign is removed to avoid printing
  // two.
  return page.addBar("attackRateIcon.png", timeSaved,
                     page.showsGain() ? strf("攻击速度:%.3f-%.3f", interval, std::abs(page.row.updateAttackSpeedRate))
                                      : strf("攻击速度:%.3f", interval));
}

void addFact(KindPage& page, std::string_view text) {
  page.addLine(text);
  page.addUnderline();
}

}  // namespace kinds
