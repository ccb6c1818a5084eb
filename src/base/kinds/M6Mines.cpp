// The anti-tank mine. In battle it passes for a piece of wall until it is hit; then it waits for troops, and blows up.

#include "base/DefenceStates.h"
#include "base/KindPage.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "battle/MineStates.h"
#include "battle/MyBattleBuilding.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"

namespace kinds {
namespace {

constexpr int kArmed = 567;
// Both the home light's blinking and the fuse's tint find the light by this tag, so every picture
// that is handed to them has to come from createMine.
constexpr int kLightTag = 99;
constexpr Color kYellow{255, 255, 0};
constexpr Color kRed{255, 0, 0};
constexpr StepGrowth kFuseSeconds{1, 0.02F};

// The armed state and the figures page both take the blast from here, so the number that the
// player reads is the one the mine is built with.
float blastAt(const ServerBuilding& row, int level) {
  return MyUtil::updateLevelByRate(50000, row.baseDamage, level, row.updateDamageRate);
}

Sprite* createMine(const BuildingKind& kind) {
  Sprite* mine = kind.picture.create();
  Sprite* light =
      mine->add(Sprite::create("M6minesLight.png"), mine->getContentSize().center() + Point{-1, 2}, 0, kLightTag);
  light->setAnchorPoint(Anchor::Bottom);
  light->setColor(kYellow);
  return mine;
}

// The light takes three seconds to turn red and three to turn back to yellow, so one blink lasts
// six seconds and repeats for as long as the picture runs it.
MyState* createHomeState(const KindSetup& setup) {
  Sprite* mine = createMine(setup.kind);
  mine->getChildByTag(kLightTag)->runAction(
      act::repeatForever(act::sequence({act::tintTo(3, kRed), act::tintTo(3, kYellow)})));
  return DefendInCreateState::create(BuildingStateId::kWorking, mine);
}

// Starts the tint on the light itself and returns only a delay of the same length, so the light is
// fully red just as the delay runs out. Both read the fuse at the same level; a different time in
// one of them would part the colour from the end of the wait.
Action* getBlewTipAction(Sprite* mine, int level) {
  mine->getChildByTag(kLightTag)->runAction(act::tintTo(kFuseSeconds.at(level), kRed));
  return act::delay(kFuseSeconds.at(level));
}

// Registers the state under kArmed, the id that the disguise in M6Mines() is given as its next
// one. The tip action is passed as a function, so no light starts to turn while the state is being
// built.
void addArmedState(MyBattleBuilding& building, const KindSetup& setup) {
  const int level = building.getLevel();
  building.addState(BlewState::create(kArmed, getBlewTipAction, createMine(setup.kind), blastAt(setup.row, level),
                                      rangeAt(setup.row, level), 0.2F));
}

void addFigures(KindPage& page) {
  page.addFigure(
      "damageIcon.png", [&](int level) { return blastAt(page.row, level); }, "每秒造成伤害:%d", "每秒造成伤害:%d+%d");
  addRangeRow(page, "爆炸半径:%.2f格", "爆炸半径:%.2f+%.2f格");
  addFact(page, strf("引爆时间:%d秒", 1));
  addFact(page, "目标部队:地面");
}

}  // namespace

BuildingKind M6Mines() {
  BuildingKind kind{
      .tag = BuildingTag::kMine, .summaryHeight = 88, .picture = {"M6Mines.png"}, .portrait = {"M6Mines.png"}};
  kind.shop = {.category = Military, .card = {"M6MinesCard.png"}, .preview = kind.picture};
  // One point of life at every level: neither the row's health nor an upgrade makes the mine
  // harder to set off.
  kind.life = [](const ServerBuilding& /*row*/, int /*level*/) { return 1.F; };
  kind.home.createState = createHomeState;
  kind.home.setNormalLevel = setGrowingRing;
  kind.battle.createState = [](const KindSetup&) {
    // Frame and anchor repeat kPost in Walls.cpp. If the wall's look changes there, it has to
    // change here too, or the mine stands out among the walls.
    return HideState::create(BuildingStateId::kWorking, Look{"wall1c.png", {0.45, 0.37}}.create(), kArmed);
  };
  kind.battle.finish = addArmedState;
  kind.battle.showsSummary = false;
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　M6地雷『M6 mine』是美国二战期间制造的一种防坦克地雷\n"
      "。该雷由金属雷体和TNT装药组成，最初该雷使用化学引信，后\n"
      "来将化学引信更换为机械弹簧引信。雷体的底部装有一个手柄。\n"
      "在最初研制时，该雷是作为重型防坦克地雷研制的，后来经过改\n"
      "进，减小了该雷的效果，用于攻击装甲系统。M6地雷的改进型号\n"
      "有M6A1、M6A2，美军的该系列地雷后来被M15防坦克地雷所取\n"
      "代，但在美国之外的一些国家军队仍然有装备。";
  return kind;
}

}  // namespace kinds
