/*
 * Opens the premium fly-out menu and runs the tools behind it. Each of the four tool buttons goes
 * through runFromLevel, which compares the player's premium level with the one the tool needs, and
 * then calls the matching do function. Those functions check no level themselves, so a caller that
 * needs the gate has to apply it first. Collecting acts at once, upgrading and converting open a
 * dialog, and boosting first asks the server and opens its page from the reply.
 */
#include "home/PremiumTools.h"

#include "base/BaseCodes.h"
#include "base/CollectState.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "framework/dialogs/PremiumPages.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/HomeHud.h"
#include "home/StartScene.h"
#include "home/premium/BoostPage.h"
#include "home/premium/ConversionDialog.h"
#include "home/premium/Producers.h"
#include "home/premium/UpgradeAllDialog.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"
#include "shell/bridge/LumetNative.h"

namespace PremiumTools {
namespace {

// Runs the tool, or shows what its premium level grants.
void runFromLevel(StartScene* scene, int vipLevel, void (*tool)(StartScene*)) {
  // A higher level includes the lower tools: at level 2 collecting and upgrading run, while
  // converting, which needs 3, shows the description of level 3.
  if (MyGameInfo::getInstance()->getVipLevel() >= vipLevel) return tool(scene);
  scene->removeChildByTag(HomeTag::kTip);
  scene->addChild(MyUtil::getVipDesc(vipLevel, [scene] { scene->toDisplayCharge(); }), 2);
}

void toYiJianShouKuang(StartScene* scene) { runFromLevel(scene, 1, doYiJainShouKuang); }
void toOneKeyUpdate(StartScene* scene) { runFromLevel(scene, 2, doOneKeyUpdate); }
void toBoostProduce(StartScene* scene) { runFromLevel(scene, 4, doBoostProduce); }

void toResourceConversion(StartScene* scene) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  // With a negative oil or iron stock the tap does nothing: neither the dialog nor the level
  // description appears.
  if (player.getOil() >= 0 && player.getIron() >= 0) runFromLevel(scene, 3, doChangeConversionResource);
}

void toStrategyShowVipInfo() {
  LumetNative::openWebView(LumetNative::activityPage("/activity-1745/htmls/forever/l_10_VipLevel.html"), "Vip详解");
}

// A reward item runs a tool from the reward box, which holds the same slot.
void replacePanel(StartScene* scene, Node* dialog) {
  scene->cancelAllDialog();
  scene->addChild(dialog, 2, HomeTag::kBottomPanel);
}

}  // namespace

void displayVip(StartScene* scene, ToggleMenuItem* toggle) {
  scene->dismissBuildingAllTransition();
  playClick();
  // Index 1 is the opened state of the toggle; in the other state the tap only takes the fly-out
  // away.
  if (toggle->getSelectedIndex() != 1) return toggle->removeChildByTag(HomeTag::kFlyOut);
  const Node* menu = addFlyOut(toggle, {{"vipArcheiveIcon.png", {-200, 0}, [scene] { toYiJianShouKuang(scene); }},
                                        {"vipUpdateIcon.png", {-300, 0}, [scene] { toOneKeyUpdate(scene); }},
                                        {"vipConversion.png", {-400, 0}, [scene] { toResourceConversion(scene); }},
                                        {"vipBoost.png", {-500, 0}, [scene] { toBoostProduce(scene); }},
                                        {"mainMenuBack.png", {-100, 0}, toStrategyShowVipInfo}});
  // The caption goes on the last button, so the entry for the explanation page must stay last in
  // the list above.
  Node* explanation = menu->getChildren().back();
  explanation->add(Label::create("说明", 24, {220, 200, 30}), explanation->getContentSize().center(), 1);
}

void doYiJainShouKuang(StartScene* scene) {
  Audio::playEffect(Sound::kCollect);
  // One request covers the whole collection; the loop then applies it to each producer on the
  // local map.
  MyHttpConnection::getInstance()->sendOneKeyCollect();
  for (CollectState* producer : findProducers(*scene->getMap())) producer->doCollectCheckCapacity();
}

void doOneKeyUpdate(StartScene* scene) { replacePanel(scene, make<UpgradeAllDialog>(scene)); }

void doChangeConversionResource(StartScene* scene) { replacePanel(scene, make<ConversionDialog>(scene)); }

void doBoostProduce(StartScene* scene) {
  scene->toCancelSecond();
  // The page needs the server's answer, so only the wait is shown here; displayBoostProduceView
  // continues when the reply arrives.
  MyHttpConnection::getInstance()->sendGetIsFreeBoost();
  scene->showWait("正在加载中");
}

void displayBoostProduceView(StartScene* scene, bool free, const std::string& price) {
  logDebug("consumingDiamond:%s", price);
  replacePanel(scene, createBoostPage(scene, free, Decimal::toInt(price)));
}

}  // namespace PremiumTools
