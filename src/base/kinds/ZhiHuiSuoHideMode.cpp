// The headquarters. It flies its owner's flag, holds a garrison and a share of the stores, and its fall wins the
// battle.

#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "battle/ResourceStates.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "framework/util/TQUtil.h"

namespace {

// The flag's name serves twice, as the frame of the sprite and as the name of its animation, which
// then repeats without end. The offset counts from the centre of the picture, and the tag lets
// other code find the flag again.
void addFlag(Node& picture, const std::string& flag, Point fromCentre) {
  picture.add(Sprite::create(flag), picture.getContentSize().center() + fromCentre, 0, BuildingNode::kFlag)
      ->runAction(act::repeatForever(Animate::create(TQUtil::initAction(flag, 0.3F))));
}

// In the hidden war it passes for a bunker, as its working state, and changes to this one when it is hit.
constexpr int kExposed = 568;

// Until the fight begins, an arrow and a sight point it out. The demonstration base's arrow is the larger.
constexpr float kArrowScale = 0.4F;
constexpr float kDemonstrationArrowScale = 0.7F;

Sprite* createMarkedPicture(const KindSetup& setup, float arrowScale) {
  Sprite* picture = setup.kind.picture.create();
  // Arrow and sight are both placed from the middle of the picture's top edge: the sight 30 below
  // it, the arrow on it.
  const Point top{picture->getWidth() / 2, picture->getHeight()};
  Sprite* arrow = picture->add(Sprite::create("newbiearrow.png"), top, 2, BuildingNode::kGuideArrow);
  arrow->setScale(arrowScale);
  // Half a second up by 20 and half a second down again, so the arrow ends each round where it
  // began and does not drift.
  arrow->runAction(act::repeatForever(act::sequence(
      {act::easeInOut(act::moveTo(0.5F, top + Point{0, 20}), 2), act::easeInOut(act::moveTo(0.5F, top), 2)})));
  picture->add(Sprite::create("battleTipAim.png"), top - Point{0, 30}, 0, BuildingNode::kAimMarker)->setScale(0.5F);
  return picture;
}

// Its true self, in the open or behind the disguise.
MyBattleState* createTrueState(const KindSetup& setup, int id, float arrowScale = kArrowScale) {
  // The life comes from the recorded level. An unbuilt headquarters becomes a plain scaffold with
  // nothing to rob and no markers; every other record gives a state that can hold stores.
  // finishBattle relies on that difference.
  const float life = setup.kind.getLife(setup.record.level);
  if (setup.record.sid == BuildingStateId::kUnbuilt)
    return BeAttackState::create(id, Sprite::create(kinds::kScaffold4x4), life);
  return ResourceOnlyBeRobberState::create(id, createMarkedPicture(setup, arrowScale), life);
}

int openStateId(const KindSetup& setup) {
  // Any record but an unbuilt one, a running upgrade for instance, is fought under the working id.
  return setup.record.sid == BuildingStateId::kUnbuilt ? BuildingStateId::kUnbuilt : BuildingStateId::kWorking;
}

const BuildingKind& bunker() { return *BuildingKind::find(BuildingTag::kBunker); }

MyBattleState* createBattleState(const KindSetup& setup) {
  if (setup.mode == BattleMode::HiddenWar) {
    // The working id goes to the disguise here, with the picture and the weapon of a bunker of the
    // headquarters' own level. kExposed is the state it changes to; finishBattle has to add that
    // one, or the change would lead nowhere.
    return BattleDefendHideState::create(BuildingStateId::kWorking, Sprite::create(bunker().picture.frame), 0,
                                         kinds::createBunkerWeapon(bunker(), setup.record.level), kExposed);
  }
  return createTrueState(setup, openStateId(setup));
}

void setBattleLevel(MyBattleBuilding& building) {
  auto* state = building.getState<BeAttackState>(BuildingStateId::kWorking);
  // Only the disguise takes the bunker's life and damage. This comes before the garrison is added,
  // because the last line builds on the maximum that it finds: a bunker's 800 and a garrison of
  // 200 make 1000.
  if (auto* disguise = as<BattleDefendHideState>(state)) {
    disguise->setFullLife(bunker().getLife(building.getLevel()));
    disguise->weapon.damage = kinds::damageAt(bunker().getServerBuilding(), building.getLevel());
  }
  state->setFullLife(state->getMaxLife() + building.getGarrisonLife());
}

// Fills the stores and adds the same amounts to the running totals, which other robbed buildings
// raise as well. A rate of 0.2 on 5000 oil gives 1000; a negative stock counts as 0, so it cannot
// lower the total.
void stockLoot(ResourceOnlyBeRobberState* stores, float robRate) {
  MyGameInfo* game = MyGameInfo::getInstance();
  stores->setOil(std::max(robRate * game->enemyOil, 0.F));
  stores->setIron(std::max(robRate * game->enemyIron, 0.F));
  game->robberOil += stores->getOil();
  game->robberIron += stores->getIron();
}

void finishBattle(MyBattleBuilding& building, const KindSetup& setup) {
  // In the open the current state is already the true one. In the hidden war it is the bunker, so
  // the true state is made here, given its own way to ruin, and added under kExposed.
  MyBattleState* trueState = building.getCurrentState();
  if (setup.mode == BattleMode::HiddenWar) {
    trueState = createTrueState(setup, kExposed);
    trueState->addTransition(BuildingInput::kDestroyed, BuildingStateId::kRuin);
    building.addState(trueState);
  } else {
    // Only in the open, where the item on show is the headquarters; in the hidden war a flag here
    // would fly over the bunker.
    addFlag(*trueState->getItem(), MyGameInfo::getInstance()->enemyFlag, {0, -10});
  }
  // The cast holds because createTrueState makes a state with stores for every record but an
  // unbuilt one, and only a working record gets this far.
  if (setup.record.sid == BuildingStateId::kWorking) stockLoot(as<ResourceOnlyBeRobberState>(trueState), setup.robRate);
}

}  // namespace

BuildingKind kinds::ZhiHuiSuoHideMode() {
  BuildingKind kind{.tag = BuildingTag::kHeadquarters,
                    .summaryHeight = 150,
                    .picture = {"zhs1.png", {0.5, 0.4}},
                    .portrait = {"zhs1.png"},
                    .hasGarrison = true};
  kind.home = {.buttons = {BuildingInput::kUpgrade, BuildingInput::kInfo, BuildingInput::kGarrison}, .counted = false};
  kind.home.finish = [](MyBuilding& building, const KindSetup&) {
    addFlag(*building.getNormalImage(), MyGameInfo::getInstance()->nationalFlag, {15, -20});
  };
  // The three hooks depend on each other: the state made by the first is what the second fits to
  // the level and the third completes.
  kind.battle = {.targetKind = TargetKind::kHeadquarters,
                 .createState = createBattleState,
                 .setBattleLevel = setBattleLevel,
                 .finish = finishBattle};
  kind.shop = {.preview = {"zhs1.png", {0.45, 0.4}}, .placingLimit = Limit::None};
  kind.pages.figures = [](KindPage& page) {
    page.startAt(134);
    page.addLife();
  };
  kind.pages.introduction =
      "简介：\n　　主基地 :『command post』指挥军队作战的机构和场所。组\n"
      "织开设指挥所，主要是使指挥员、指挥机关和保障部队、分队，\n"
      "以及各种指挥通信设备，按照作战指挥的需要进行编组和配置，\n"
      "设置安全的工作场所，从而保证对军队实施稳定的不间断的指挥。";
  kind.pages.upgradeText =
      "        基地作为通讯、指挥、物资的中心，是最\n"
      "重要的单位，通过基地，可以提供最大军令数\n"
      "量并且每隔一段时间恢复军令。在征战中，击\n"
      "破基地即获得胜利。";
  return kind;
}

// The demonstration base's: it flies its flag from the middle of its picture, and knows no hidden war.
BuildingKind kinds::ZhiHuiSuo() {
  // Starts from the full headquarters and replaces what differs. The level hook stays the shared
  // one; with no disguise ever created here, its bunker branch is not taken.
  BuildingKind kind = ZhiHuiSuoHideMode();
  kind.home.finish = [](MyBuilding& building, const KindSetup&) {
    // The flag is a child of the picture; with this on, it takes the picture's colour along.
    building.getNormalImage()->setCascadeColor(true);
    addFlag(*building.getNormalImage(), MyGameInfo::getInstance()->nationalFlag, {});
  };
  kind.battle.createState = [](const KindSetup& setup) {
    // The battle mode is not looked at: the true state is always created in the open, with the
    // larger arrow.
    return createTrueState(setup, openStateId(setup), kDemonstrationArrowScale);
  };
  kind.battle.finish = [](MyBattleBuilding& building, const KindSetup& setup) {
    MyBattleState* state = building.getCurrentState();
    addFlag(*state->getItem(), MyGameInfo::getInstance()->enemyFlag, {});
    if (setup.record.sid == BuildingStateId::kWorking) stockLoot(as<ResourceOnlyBeRobberState>(state), setup.robRate);
  };
  kind.shop.card = {"zhs1.png"};
  kind.shop.cardLimit = Limit::None;
  kind.shop.locked = false;
  return kind;
}
