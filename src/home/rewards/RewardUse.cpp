/*
 * Carries out what a tap on a reward does. Resources are received directly, while items are sorted
 * by type: some take effect at once and are reported to the server, others pass their id on to the
 * home scene or a dialog and finish later. The returned flag tells the caller whether the reward
 * is used up and its row can go.
 */
#include "home/RewardUse.h"

#include <array>

#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/core/Format.h"
#include "framework/dialogs/Tips.h"
#include "net/connection/MyHttpConnection.h"

namespace RewardUse {
namespace {

// A question to confirm and the scene's method to run on a yes.
struct VipTool {
  const char* question;
  void (RewardScene::*run)();
};

// By reward data, from 1.
constexpr auto kVipTools = std::to_array<VipTool>({
    {"是否要使用VIP1特权『一键收矿』？", &RewardScene::doYiJainShouKuang},
    {"是否要使用VIP2特权『一键升级』？", &RewardScene::doOneKeyUpdate},
    {"是否要使用VIP3特权『资源转换』？", &RewardScene::doChangeConversionResource},
    {"是否要使用VIP4特权『极速生产』？", &RewardScene::doBoostProduce},
});

void offerVipTool(const RewardBean& item, Node* scene, RewardScene* home) {
  // Data 1 gives index 0. Data 0 or less wraps round to a huge unsigned number, so the one
  // comparison below turns away both ends.
  const std::size_t index = static_cast<std::size_t>(item.rewardData) - 1;
  if (index >= kVipTools.size()) return;
  // Takes the id and method by value, since item is only a reference and the answer comes later.
  const auto toUseVipCallBack = [home, run = kVipTools[index].run, id = item.id](MenuItem* button) {
    MyUtil::dismiss(button);
    // While the list is still open: a tool's dialog takes its place, and an emptied box would stay on the screen.
    home->removeRewardRow(id);
    (home->*run)();
    MyHttpConnection::getInstance()->sendObtainReward(id);
  };
  scene->addChild(MyUtil::getCommonTipDialog(kVipTools[index].question, guarded(scene, toUseVipCallBack),
                                             MyUtil::TipType::Confirm));
}

void unlockUnit(int cardId, Node* scene) {
  const UnitBean* unit = MyUtil::getUnitBeanByCardId(cardId);
  if (!unit) return;
  // Both texts take the unit's name as their one argument, so either fits the call below.
  const char* news = MyUtil::unlockUnitCard(cardId) ? "成功解锁兵种『%s』" : "『%s』兵种已经解锁";
  scene->addChild(MyUtil::getCommonTipDialog(strf(news, unit->name)));
}

}  // namespace

// Types below kFirstItem that are no resources are left alone and give false.
bool toUseOrRecieveCallBack(const RewardBean& reward, Node* scene) {
  if (reward.isResource()) return reward.toRecieveCallBack(true);
  return reward.type >= RewardType::kFirstItem && toUseCallBack(reward, scene);
}

// True means used up. The cases that return false hand the item's id on, and the row stays until
// that step is finished.
bool toUseCallBack(const RewardBean& item, Node* scene) {
  // Null when the scene is no RewardScene; effects that need one are then skipped.
  auto* home = dynamic_cast<RewardScene*>(scene);
  switch (item.type) {
    case RewardType::kRenameCard:
      if (home) home->toChangeName(item.id);
      return false;
    case RewardType::kVipTool:
      if (home) offerVipTool(item, scene, home);
      return false;
    case RewardType::kBuilding:
      if (home) home->toReadyNoLimitCallback(item.rewardData, item.id);
      return false;
    // Sends a request of its own and so returns before the common one below.
    case RewardType::kDailyCheck: MyHttpConnection::getInstance()->sendRewardCheckEveryDayInfo(item.id); return true;
    case RewardType::kUnitUnlock: unlockUnit(item.rewardData, scene); break;
    case RewardType::kVipPoints:
      if (home) home->refreshNameColor();
      break;
    case RewardType::kShield:
      if (home) home->addProtectShild(item.rewardData);
      break;
    case RewardType::kAvatar:
      MyGameInfo::getInstance()->avatar = item.icon;
      if (home) home->refreshAvatar();
      break;
    case RewardType::kFlag:
      MyGameInfo::getInstance()->nationalFlag = item.icon;
      if (home) home->refreshFalg();
      break;
    default: break;
  }
  // Reached by every case that breaks, unknown types included.
  MyHttpConnection::getInstance()->sendObtainReward(item.id);
  return true;
}

}  // namespace RewardUse
