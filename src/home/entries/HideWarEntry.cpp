// The way into the campaign: how to pay, and how hard it is to be.

#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/records/BaseRecords.h"
#include "engine/core/Format.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Boxes.h"
#include "framework/widgets/TouchPriority.h"
#include "home/BattleEntries.h"
#include "home/StartScene.h"
#include "home/entries/Departure.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/LumetNative.h"

namespace BattleEntries {
namespace {

// The two tags keep a second copy of either dialog from opening over the first.
constexpr int kDifficultyTag = 13;
constexpr int kEntryTag = 2664;
// The cost type of a free entry; the other values are resource types.
constexpr int kFree = 0;

void toShowHideWarInfo() {
  LumetNative::openWebView(LumetNative::activityPage("/activity-1745/htmls/battle/hide_war_detail.html"), "战役详解");
}

void selectDifficulty(StartScene* scene) {
  if (scene->getChildByTag(kDifficultyTag)) return;
  // Makes the action for one difficulty. The choice is stored before departing, so it is in place
  // when the campaign list opens.
  const auto toCampaignList = [scene](int difficulty) {
    return [scene, difficulty] {
      MyUtil::setDifficulty(difficulty);
      depart(scene, "正在加载中", SceneCode::HideWarList);
    };
  };
  auto* dialog = AdjutantDialog::create(TouchPriority::Tip);
  dialog->addBackdrop();
  dialog->addText("副官：\n   指挥官，请你选择难度。", {120, 50});
  dialog->addCloseCross();
  dialog->addButton(createLabelledButton("说  明", toShowHideWarInfo), {255, -40});
  dialog->addButton(createLabelledButton("简  单", toCampaignList(1)), {-15, -110});
  dialog->addButton(createLabelledButton("一  般", toCampaignList(2)), {120, -110});
  dialog->addButton(createLabelledButton("困  难", toCampaignList(3)), {255, -110});
  scene->addChild(dialog->makeModal()->growIn(), 2, kDifficultyTag);
}

// Null when the player can pay that way.
const char* findObstacle(const HideWarInfo& entries, int costType) {
  if (costType == kFree) {
    return entries.freeCount > 0 ? nullptr : "副官：\n    指挥官今日免费战役次数已经用完,请使用功勋和钻石进入。";
  }
  if (entries.costCount <= 0) return "副官：\n    指挥官你今日花费功勋或钻石进入战役的次数已经用完,请明日再来。";
  // Any paid type other than diamonds is priced in glory.
  const bool diamonds = costType == ResourceType::kDiamond;
  const auto price = static_cast<float>(diamonds ? entries.diamond : entries.glory);
  // Holding exactly the price is enough.
  if (price <= MyGameInfo::getInstance()->getResource(costType)) return nullptr;
  return diamonds ? "副官：\n    指挥官，你的钻石不足。" : "副官：\n    指挥官，你的功勋值不足。";
}

void judgeHideWarCount(StartScene* scene, const HideWarInfo& entries) {
  if (scene->getChildByTag(kEntryTag)) return;
  // Takes its own copy of the counts and prices, since the button is pressed after the reply has
  // been handled. An obstacle ends in a warning; otherwise the difficulty is asked for next.
  const auto toUserCostTypeCallBack = [scene, entries](MenuItem* button, int costType) {
    MyUtil::dismiss(button);
    MyUtil::setCostType(costType);
    const char* obstacle = findObstacle(entries, costType);
    obstacle ? MyUtil::showWarningDialog(obstacle) : selectDifficulty(scene);
  };
  // The second number is costCount less freeCount: 5 and 2 are announced as 2 free and 3 paid
  // entries.
  const std::string text = strf("你今日还剩%d次免费战役,还剩%d次花费钻石或功勋战役", entries.freeCount,
                                entries.costCount - entries.freeCount);
  // The dialog may be null, and then nothing opens.
  if (Node* dialog = MyUtil::getHideWarDialog(text, entries, toUserCostTypeCallBack)) {
    scene->addChild(dialog, 1000, kEntryTag);
  }
}

}  // namespace

// From level 35 the way leads from the server's counts to the choice of payment, then to the
// difficulty, and from there to the campaign list.
void judgeEnterHideWarLevel(StartScene* scene) {
  if (!requireLevel(scene, "战役", 35)) return;
  MyHttpConnection::getInstance()->sendGetHideWarCount(guarded(scene, [scene](Object* reply) {
    // A reply of another type gives null here and is dropped without a message.
    if (const auto* entries = as<TQValue<HideWarInfo>>(reply)) judgeHideWarCount(scene, entries->getValue());
  }));
}

}  // namespace BattleEntries
