// The applications to join the player's alliance.

#include "alliance/window/UnionWindow.h"
#include "data/rules/Levels.h"
#include "data/rules/Ranks.h"
#include "framework/util/Sounds.h"
#include "net/PushTrigger.h"
#include "net/connection/MyHttpConnection.h"

namespace UnionWindow {
namespace {

// Players without an officer's role get a tip and nothing is sent. Otherwise the application is
// dropped locally right after the answer goes out, without waiting for a reply.
void soureOrRej(ui::Widget* panel, int applicant, bool agree) {
  if (!isOfficer()) return UnionDialogs::showTip(localText("unionApprovePermission"));
  playClick();
  MyHttpConnection::getInstance()->sendReplyApplicant(std::to_string(applicant), agree);
  const auto answered = [applicant](const UnionApplyBean& application) {
    return application.applicantUserId == applicant;
  };
  // Both stores are purged of every entry by this applicant, duplicates included. This must happen
  // before toApplyInfo, which rebuilds the rows from unionApplyBeans.
  std::erase_if(PushTrigger::getInstance()->unionApplyJoinArray, answered);
  std::erase_if(MyGameInfo::getInstance()->unionApplyBeans, answered);
  toApplyInfo(panel);
}

}  // namespace

// Rebuilds the whole list each time, so it serves both the first showing and the refresh after an
// answer. With no applications, the label for an empty list shows instead.
void toApplyInfo(ui::Widget* panel) {
  const auto& applications = MyGameInfo::getInstance()->unionApplyBeans;
  panel->find("label_empty")->setVisible(applications.empty());
  auto* list = panel->find<ui::ListView>("listview");
  list->clear();
  list->setItemModel(ui::loadLayout("publish/layout_marinfo_item.ExportJson"));
  for (const UnionApplyBean& application : applications) {
    const ui::Widget* row = list->pushDefaultItem();
    row->find("label_name")->setText(application.applicantNickname);
    row->find("label_lv")
        ->setText(std::to_string(MyUtil::getLevelByExperience(static_cast<double>(application.experience))));
    row->find("label_junxuan")->setText(MyUtil::getRankString(application.power));
    // The id is copied for the handlers, since answering erases the application it came from.
    const int applicant = application.applicantUserId;
    row->find("btn_sure")->onTap([panel, applicant] { soureOrRej(panel, applicant, true); });
    row->find("btn_rej")->onTap([panel, applicant] { soureOrRej(panel, applicant, false); });
  }
}

}  // namespace UnionWindow
