/*
 * Runs the guided attack on top of the ordinary fight. The constructor fills the enemy's stock,
 * builds the base and the resource bar, and registers the trigger, which gets its troops and loot
 * counters in through `addDeployButton` and `setLootCounter`. Picking a tank sends a message for
 * the guidance, and landing one ends it. The result reads the same counters and the deploy bar to
 * work out what was taken and spent, so both must still be alive by then.
 */
#include "progression/tutorial/NewbieBattleScene.h"

#include "battle/BattleHud.h"
#include "battle/DeployBar.h"
#include "battle/DestructionStars.h"
#include "battle/MyDeployButton.h"
#include "battle/ResultFrame.h"
#include "battle/TroopTile.h"
#include "data/MyGameInfo.h"
#include "engine/text/Label.h"
#include "framework/bus/LocalMessages.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "net/wire/Decimal.h"
#include "progression/Tutorial.h"
#include "progression/tutorial/LocalTroops.h"
#include "progression/tutorial/Newbie3Trigger.h"
#include "shell/TransitonScene.h"

namespace {

constexpr float kOutpostStock = 15000;

// Cards are told apart by the sprite name of their creator, so renaming that sprite would leave
// the guidance running after a tank has landed.
bool isTank(const MyDeployButton& button) { return button.getCard().getCreator()->spriteFileName == "M5Stuart"; }

constexpr ResultFrame::LootRowLayout kLootRow{.rule = 24, .icon = 44, .amount = 20};

AtlasLabel* createGain(int amount) {
  AtlasLabel* number = Digits::kNumber6.label(amount);
  number->setColor(ResultFrame::kGainColor);
  return number;
}

// Centres the row on the window. Three kinds of troops start at x = -80 * (3 - 1) / 2 = -80 and
// stand at -80, 0 and 80. Kinds with a count of 0 are erased first, or they would leave gaps. The
// size becomes a float before 1 is taken off, so an empty list does not wrap around.
void addUsedTroops(ResultFrame& frame, std::vector<DeployedTroops> troops) {
  constexpr float kPitch = 80;
  std::erase_if(troops, [](const DeployedTroops& used) { return used.count == 0; });
  frame.addCaption("派兵:", Anchor::Left, {-250, -40});
  float x = -kPitch * (static_cast<float>(troops.size()) - 1) / 2;
  for (const DeployedTroops& used : troops) {
    frame.addAnchored(TroopTile::createWithCount(used), Anchor::Top, winCenter() + Point{x, -30})->setScale(0.7F);
    x += kPitch;
  }
}

}  // namespace

NewbieBattleScene::NewbieBattleScene(std::span<const BuildingBean> buildings)
    : deployBar_(DeployBar::create(guarded(this, &NewbieBattleScene::callback1))) {
  MyGameInfo& info = *MyGameInfo::getInstance();
  info.enemyOil = info.enemyIron = kOutpostStock;
  buildBase(buildings, {});
  addChild(BattleHud::createResourceBar(0.52F));
  trigger_.reset(Newbie3Trigger::create(this));
}

NewbieBattleScene::~NewbieBattleScene() = default;

// The bar exists from construction but joins the display with its first button. Later calls find
// that it has a parent and just add to it.
MyDeployButton* NewbieBattleScene::addDeployButton(int cardId, int level, Point place) {
  MyDeployButton* button = deployBar_->addButton(LocalTroops::createCard(cardId, level), place);
  // The bar picks its first button as it enters the scene.
  if (!deployBar_->getParent()) getHud().addChild(deployBar_);
  return button;
}

void NewbieBattleScene::setLootCounter(int resourceType, MyAtlasNumber* counter) {
  lootCounters_[resourceType] = counter;
}

// Null for a type that has no counter. `onResult` uses the answer unchecked for iron and oil, so
// those two must be set before the fight can end.
MyAtlasNumber* NewbieBattleScene::getLootCounter(int resourceType) const {
  const auto found = lootCounters_.find(resourceType);
  return found == lootCounters_.end() ? nullptr : found->second.get();
}

void NewbieBattleScene::callback1(MyDeployButton* button) {
  FightScene::callback1(button);
  if (isTank(*button)) NewbieClickMessage::create()->sendMsg();
}

void NewbieBattleScene::onTroopDeployed(MyDeployButton& button) {
  toFight();
  if (isTank(button)) endGuidance();
}

void NewbieBattleScene::onStarEarned(int star) { DestructionStars::showProtection(*this, star); }

void NewbieBattleScene::onFightBegun(MyBattleBuilding& headquarters) {
  ToFightMessage::create()->sendMsg();
  FightScene::onFightBegun(headquarters);
}

// Runs for each tank that lands and again at the result, so it must cope with a trigger that has
// already gone. The guidance is cleared first, while the trigger can still be reached.
void NewbieBattleScene::endGuidance() {
  if (auto* guide = as<Newbie3Trigger>(trigger_.get())) guide->clear();
  trigger_.reset();
}

void NewbieBattleScene::onResult(bool won) {
  endGuidance();
  MyGameInfo& info = *MyGameInfo::getInstance();
  const int glory = won ? kGlory : 0;
  info.changeResource(ResourceType::kGlory, glory);
  if (won) emptyProducers();
  // A counter holds what is left to take. With a total of 9000 and a counter heading for 3000,
  // 6000 has been taken.
  const auto taken = [this](int type, float total) {
    return Decimal::truncate(total - getLootCounter(type)->getTargetNumber());
  };

  // As in an attack: under the commanders' cards and the loot column that the tour has added, which stay in sight.
  ResultFrame& frame = *ResultFrame::show(*this, won, won ? 4 : 3);
  frame.addCaption("合计掠夺资源:", Anchor::Left, {-250, 110});
  frame.addLootRow(110, ResourceType::kIron, createGain(taken(ResourceType::kIron, info.robberIron)), kLootRow);
  // Troops are paid for in oil, so their cost comes off the loot: 6000 taken and 800 spent shows
  // 5200. The balance falls below zero when more was spent than taken, which is why this row does
  // not use `createGain`.
  const int oil = taken(ResourceType::kOil, info.robberOil) - deployBar_->getOilSpent();
  frame.addLootRow(60, ResourceType::kOil, ResultFrame::createOilBalance(oil), kLootRow);
  frame.addLootRow(10, ResourceType::kGlory, createGain(glory), kLootRow);
  addUsedTroops(frame, deployBar_->getDeployed());

  frame.add(createBlock(Color::Black, {531, 52}, 150), winCenter() - Point{0, 131});
  if (won) frame.addCaption("德国鬼子们，见鬼去吧！！！", Anchor::Center, {0, -131}, 22);
  frame.getMenu()->add(createButton(ResultFrame::kHomeLook, guarded(this, &NewbieBattleScene::toBuildSceneWait)),
                       {0, -160});
}

// A victory and a defeat both go on to the movie scene, as nothing of the result is passed along.
void NewbieBattleScene::toBuildScene() { TransitonScene::switchTo(SceneCode::NewbieMovie, Tutorial::kBaseScript); }
