/*
 * Runs a practice battle in which the player's avatar stands on both sides. The constructor builds
 * the base, starts the countdown and lays out the display, where the deploy bar is filled from the
 * cards kept in MyGameInfo. When the battle ends, the bar's counts are sent to the server and
 * shown as a row of troops, and the player can go home or pick an army for another round.
 */
#include "battle/ManoeuvreScene.h"

#include "battle/BattleHud.h"
#include "battle/DeployBar.h"
#include "battle/ResultFrame.h"
#include "battle/TroopTile.h"
#include "battle/practice/ManoeuvreSelectArmyLayer.h"
#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "net/ChatUtil.h"
#include "net/connection/MyHttpConnection.h"

// Goes onto whichever scene is running, so the button on the result frame can open it without
// knowing its scene.
void MyUtil::showManoeureSelectUI(int z) { runningScene()->addChild(ManoeuvreSelectArmyLayer::create(), z); }

ManoeuvreScene::ManoeuvreScene(const BattleBase& base) {
  // The player is the enemy here, and the headquarters flies the enemy's flag.
  MyGameInfo::getInstance()->enemyFlag = MyGameInfo::getInstance()->nationalFlag;
  buildBase(base, base.buildings, {.vaultProtects = false});
  startCountdown();
  initUI();
}

ManoeuvreScene::~ManoeuvreScene() { logDebug("ManoeuvreScene released!"); }

void ManoeuvreScene::initUI() {
  using namespace BattleHud;
  const MyGameInfo& info = *MyGameInfo::getInstance();
  Node& hud = getHud();
  Commander player = Commander::player();
  // Changes this local copy only.
  player.unionName.clear();
  addCommanders(player, {.avatar = info.avatar});

  addNextButton();
  addBackButton();
  addNamesButton({winSize().width - 100, 300});
  showStartBanner(hud, "manoeureStartTip.png");
  hud.addChild(createStarsPanel());

  deployBar_ = DeployBar::create(guarded(this, &ManoeuvreScene::callback1));
  // A card's place follows from its slot, so one with nothing available leaves a gap: slot 3 is at
  // 80 + 3 * 130 = 470 whether or not slot 2 is filled. Cards beyond kSlots are left out.
  for (size_t slot = 0; slot < std::min(info.manoeuvreCards.size(), DeployBar::kSlots); ++slot) {
    CreatorInfoBean* card = info.manoeuvreCards[slot];
    if (card->availableCount > 0) deployBar_->addButton(card, {80 + 130 * static_cast<float>(slot), 100});
  }
  hud.addChild(deployBar_);
  ChatUtil::getInstance()->addChatUI(this);
}

void ManoeuvreScene::onFightBegun(MyBattleBuilding& headquarters) {
  // The inherited opening is not called, so the marks and the music are all that changes here.
  Battlefield::removeTargetMarks(headquarters);
  Audio::playMusic("sounds/bgm_ManoeuvreScene.mp3", true);
}

void ManoeuvreScene::onResult(bool won) {
  ResultFrame* frame = ResultFrame::show(*this, won);
  frame->getMenu()->add(createAmberButton("返回基地", guarded(this, &ManoeuvreScene::toBuildSceneWait)), {-180, -130});
  frame->getMenu()->add(createAmberButton("再来一次", [] { MyUtil::showManoeureSelectUI(); }), {60, -130});
  frame->addCaption(won ? "本次演习，基地被以下部队摧毁:" : "本次演习，基地成功抵御:", Anchor::Left, {-270, 120}, 25);

  std::vector<DeployedTroops> troops = deployBar_->getDeployed();
  // Packed before the unused entries are erased, so the server also gets the troops with a count
  // of zero, while the row on the frame shows only those that were used.
  MyHttpConnection::getInstance()->sendManoeureResult(MyJsonUtil::packManoeuvreBattleUnit(troops));
  std::erase_if(troops, [](const DeployedTroops& used) { return used.count <= 0; });
  frame->add(TroopTile::createRow(troops, 95, 0.9F), winCenter() + Point{0, 50});
}
