// The headquarters. It flies its owner's flag, holds a garrison and a share of the stores, and its fall wins the
// battle.

#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "battle/ResourceStates.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "framework/util/TQUtil.h"

namespace {

void addFlag(Node& picture, const std::string& flag, Point fromCentre) {
  picture.add(Sprite::create(flag), picture.getContentSize().center() + fromCentre, 0, BuildingNode::kFlag)
      ->runAction(act::repeatForever(Animate::create(TQUtil::initAction(flag, 0.3F))));
}

// Until the fight begins, an arrow and a sight point it out.
MyBattleState* createBattleState(const KindSetup& setup) {
  Sprite* picture = setup.kind.picture.create();
  const Point top{picture->getWidth() / 2, picture->getHeight()};
  Sprite* arrow = picture->add(Sprite::create("newbiearrow.png"), top, 2, BuildingNode::kGuideArrow);
  arrow->setScale(0.7F);
  arrow->runAction(act::repeatForever(act::sequence(
      {act::easeInOut(act::moveTo(0.5F, top + Point{0, 20}), 2), act::easeInOut(act::moveTo(0.5F, top), 2)})));
  picture->add(Sprite::create("battleTipAim.png"), top - Point{0, 30}, 0, BuildingNode::kAimMarker)->setScale(0.5F);
  return ResourceOnlyBeRobberState::create(BuildingStateId::kWorking, picture, 0);
}

void stockLoot(const MyBattleBuilding& building, float robRate) {
  MyGameInfo* game = MyGameInfo::getInstance();
  auto* stores = building.getState<ResourceOnlyBeRobberState>(BuildingStateId::kWorking);
  stores->setOil(std::max(robRate * game->enemyOil, 0.F));
  stores->setIron(std::max(robRate * game->enemyIron, 0.F));
  game->robberOil += stores->getOil();
  game->robberIron += stores->getIron();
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
  kind.battle = {.targetKind = TargetKind::kHeadquarters, .scaffold = kScaffold4x4};
  kind.battle.createState = createBattleState;
  kind.battle.setBattleLevel = [](MyBattleBuilding& building) {
    auto* state = building.getState<BeAttackState>(BuildingStateId::kWorking);
    state->setFullLife(state->getMaxLife() + building.getGarrisonLife());
  };
  kind.battle.finish = [](MyBattleBuilding& building, const KindSetup& setup) {
    addFlag(*building.getCurrentState()->getItem(), MyGameInfo::getInstance()->enemyFlag, {15, -20});
    if (setup.record.sid == BuildingStateId::kWorking) stockLoot(building, setup.robRate);
  };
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
