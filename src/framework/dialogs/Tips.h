#pragma once

#include <string>

#include "framework/dialogs/AdjutantDialog.h"
#include "framework/dialogs/DialogLook.h"

struct HideWarInfo;

// The adjutant's notices. The caller adds what is returned. A button with a callback of the caller's does not close the
// dialog by itself: that is for the callback, with MyUtil::dismiss.
namespace MyUtil {

enum class TipType {
  Acknowledge,  // one button
  Confirm,      // confirm and cancel
  ToShop,       // "去商城" and "取消"
};

AdjutantDialog* getCommonTipDialog(std::string_view text, MenuCallback onAccept = dismiss,
                                   TipType type = TipType::Acknowledge);
// The same, low enough to lie within the alliance window.
AdjutantDialog* getUionCommonTipDialog(std::string_view text, MenuCallback onAccept, TipType type);
// The text as it is, over two labelled buttons.
AdjutantDialog* getTipDialogModel(std::string_view text, std::string_view firstCaption, std::string_view secondCaption,
                                  int z, MenuCallback onFirst, MenuCallback onSecond);

// These add themselves to the running scene, in place of an earlier warning.
void showWarningDialog(std::string_view text);
void showWarningDialog(std::string_view text, MenuCallback onAcknowledge);

AdjutantDialog* getNolvDialog(std::string_view feature, int level);
AdjutantDialog* getNetworkDialog();
AdjutantDialog* getGetMethodByAchievement(std::string_view building);
AdjutantDialog* getBuildingUnlockLayer(std::string_view building, int level);
std::string getBuildingCountLimitByVipLevleWarn(int tag, int vipLevel);

// Offers a free campaign entry or, when those are used up, a paid one. `onEnter` is told the ResourceType that pays,
// or 0. With no entry left it shows a warning instead and gives null.
AdjutantDialog* getHideWarDialog(std::string_view text, const HideWarInfo& entries,
                                 const std::function<void(MenuItem* button, int costType)>& onEnter);

// The plain notice of the login and transition scenes.
Layer* getServerTipDialog(std::string_view text, MenuCallback onConfirm = dismiss);

}  // namespace MyUtil
