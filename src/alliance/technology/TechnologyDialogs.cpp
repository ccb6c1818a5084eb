// Raising a technology, and hastening its research.

#include <algorithm>

#include "alliance/UnionDialogs.h"
#include "alliance/UnionResources.h"
#include "alliance/technology/Technology.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Overlays.h"
#include "framework/util/Sounds.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/i18n/I18nSetting.h"

namespace UnionTechnology {
namespace {

// The three dialogs share one tag, which lets closeAndWait remove whichever of them is open.
constexpr int kDialogTag = 27;
constexpr UnionDialogs::Group kUpgrade{"publish/layout_union_tech.ExportJson", kDialogTag};
constexpr UnionDialogs::Group kSpeedUp{"publish/layoutAllianceTechSppeeUp.ExportJson", kDialogTag};
constexpr UnionDialogs::Group kMaxLevel{"publish/layoutAllianceMaxLevel.ExportJson", kDialogTag};

// Returns the live record, not a copy, so the subtraction in confirmBuyResource changes the player
// state itself.
UnionBean& ownUnion() { return MyGameInfo::getInstance()->unionBean; }

std::string lines(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "\n") + text;
  return joined;
}

// needResource and needResourceCount run in parallel. With two types and counts 100 and 200, the
// second type costs 200; a type that is not listed gets index 2, past the counts, and costs 0.
int costOf(const AllianceTechnologyBean& technology, const UnionResource& resource) {
  const auto index = static_cast<std::size_t>(std::ranges::find(technology.needResource, resource.type) -
                                              technology.needResource.begin());
  return index < technology.needResourceCount.size() ? technology.needResourceCount[index] : 0;
}

// Fills the part that the three dialogs have in common and returns the root for the caller to
// complete. Without an icon the layout keeps its own picture.
const ui::Widget* openDialog(const UnionDialogs::Group& dialog, const AllianceTechnologyBean& technology) {
  const ui::Widget* root = UnionDialogs::open(dialog);
  root->find("lb_title")->setText(technology.name);
  if (!technology.icon.empty()) root->find("ivIcon")->setPicture(technology.icon);
  root->find("lbLevel")->setText(strf("LV.%d", technology.level));
  root->find("lbIntro")->setText(technology.intro);
  root->find("lbAddition")->setText(lines(technology.additionStr));
  return root;
}

void closeAndWait() {
  runningScene()->removeChildByTag(kDialogTag);
  runningScene()->addChild(MyUtil::getWaitLayer(localText("loading")), 1000, kWaitTag);
}

// Checks all resources before sending, and the first one that falls short ends the attempt with a
// tip naming it. Having exactly the cost is enough. Nothing is deducted from the local amounts
// here.
void upgradeAllianceTech(const AllianceTechnologyBean& technology) {
  for (const UnionResource& resource : kUnionResources) {
    if (ownUnion().*resource.amount >= costOf(technology, resource)) continue;
    return UnionDialogs::showTip(strf("联盟资源『%s』不足,联盟资源可以通过联盟成员捐献获得", resource.name));
  }
  MyHttpConnection::getInstance()->sendUpgradeUnionST(technology.tag);
  closeAndWait();
}

void confirmBuyResource(const std::string& tag, int price) {
  // The price is paid from the alliance's diamonds, not the player's, and the balance is tested at
  // the moment of confirming, since it may have changed while the question was open.
  if (ownUnion().diamond < price) {
    Audio::playEffect("sounds/sfx_error.wav");
    return UnionDialogs::showTip(localText("unionRourceDiamondNotEnough"));
  }
  // Deducted locally before the request goes out, without waiting for the reply.
  ownUnion().diamond -= price;
  MyHttpConnection::getInstance()->sendUpgradeAccelerateUnionST(tag);
  closeAndWait();
}

void allianceScienceSpeedUp(const AllianceTechnologyBean& technology) {
  // Whole diamonds only, with the remainder dropped: 3599 seconds at 600 per diamond cost 5. The
  // minimum of 1 prevents a division by zero.
  const int price = getSecondsLeft(technology) / std::max(1, technology.speedUpPriceSecondPerDiamond);
  // The price is captured, so the player pays the amount that was shown even though the time left
  // goes on shrinking. The tag is copied because the callback runs after this function has
  // returned.
  const auto onConfirm = [tag = technology.tag, price](MenuItem* button) {
    MyUtil::dismiss(button);
    confirmBuyResource(tag, price);
  };
  runningScene()->addChild(MyUtil::confirmGetResourceByDiamond(price, onConfirm), 10);
}

}  // namespace

void toTechItem(const AllianceTechnologyBean& technology) {
  const ui::Widget* root = openDialog(kUpgrade, technology);
  root->find("lbNextAddition")->setText(lines(technology.nextAdditionStr));
  root->find("lbTime")->setText(calculateTimeToString(technology.needTime));
  for (const UnionResource& resource : kUnionResources) {
    root->find(strf("atlasLabel_%s", resource.widgetSuffix))->setText(std::to_string(costOf(technology, resource)));
  }
  // The list opens this dialog only for idle technologies, but btnCommander opens it without that
  // check, so both buttons are wired and exactly one is active. The choice is made once, on
  // opening.
  const bool researching = getSecondsLeft(technology) > 0;
  root->find("btnUpgrade")->setActive(!researching);
  root->find("btnSpeedUp")->setActive(researching);
  UnionDialogs::onClick(root->find("btnUpgrade"), [technology] { upgradeAllianceTech(technology); });
  UnionDialogs::onClick(root->find("btnSpeedUp"), [technology] { allianceScienceSpeedUp(technology); });
}

void toAllianceScienceSpeedUp(const AllianceTechnologyBean& technology) {
  const ui::Widget* root = openDialog(kSpeedUp, technology);
  // The time and the bar are set once, when the dialog opens; they do not count down by
  // themselves.
  root->find("lbTime")->setText(calculateTimeToString(getSecondsLeft(technology)));
  root->find<ui::LoadingBar>("progress")->setPercent(getProgressPercent(technology));
  // Roles are compared by their order: kStaff and the values below it may speed up research, while
  // greater values see the permission notice and an inactive button.
  const bool permitted = ownUnion().role <= UnionRole::kStaff;
  root->find("ivPermission")->setVisible(!permitted);
  root->find("lbNoPermissionDesc")->setText(localText("allianceScienceNoPermissionTip"));
  root->find("btnSpeedUp")->setActive(permitted);
  UnionDialogs::onClick(root->find("btnSpeedUp"), [technology] { allianceScienceSpeedUp(technology); });
}

void toHasMaxLevelTechItem(const AllianceTechnologyBean& technology) { openDialog(kMaxLevel, technology); }

}  // namespace UnionTechnology
