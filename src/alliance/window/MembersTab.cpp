// The list of members, and the menu that opens on a member's row.

#include <algorithm>
#include <cstdlib>

#include "alliance/window/UnionWindow.h"
#include "data/PlayerRules.h"
#include "data/rules/Levels.h"
#include "data/rules/Ranks.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/EventManager.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Boxes.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"
#include "shell/bridge/LumetNative.h"

namespace UnionWindow {
namespace {

using UnionDialogs::onClick;

// Both menus hang on the list's row itself under these tags, which is how they are found and
// removed again.
constexpr int kMenuTag = 4011;
constexpr int kAppointTag = 4012;
constexpr Color kGrey{166, 166, 166};
// Stands in place of a user id when a mail is meant for everybody; see goToUnionManager.
constexpr char kWholeAllianceId[] = "-100";

const CommonEventHandler* commonHandler() { return EventManager::getInstance()->getCommonEventHandler(); }

// The shared handler receives just the tapped button, so the addressee travels as that button's
// user object.
void mailOnTap(ui::Widget* button, const MyMemberBean& member) {
  button->setUserObject(TQValue<MyMemberBean>::create(member));
  button->onTap([](ui::Widget* sender) { commonHandler()->toSendMail(sender); });
}

void removeUnionManagerAllSecondMenu(const ui::ListView* list) {
  for (ui::Widget* row : list->getWidgets()) {
    row->removeChildByTag(kMenuTag);
    row->removeChildByTag(kAppointTag);
  }
}

// Must be called while the row's menu is open, since the position is taken from it. A menu at
// height 51 puts this one at 110; each point away from 51, up or down, lowers it by one, so -30
// gives 29.
void toShowAppointOrRecallUI(ui::Widget* row, const MyMemberBean& member) {
  if (!isLeader()) return MyUtil::addWaringLayer(localText("appointRecallNoPermissionWarning"));
  const int menuY = static_cast<int>(row->getChildByTag(kMenuTag)->getPositionY());
  // A repeated tap replaces the earlier pop-up instead of stacking another.
  row->removeChildByTag(kAppointTag);
  const ui::Widget* popUp = row->add(ui::loadLayout("publish/layout_union_manager_second_menu_appoint.ExportJson"),
                                     {170, static_cast<float>(110 - std::abs(menuY - 51))}, 5, kAppointTag);
  const bool deputy = member.role == UnionRole::kDeputyLeader;
  popUp->find("lb_title")->setText(deputy ? "罢免" : "任命为");
  onClick(popUp->find("btn_item"), [member, deputy] { deputy ? toRecall(member) : toAppoint(member); });
}

// Keeps the menu of the first rows and of the last inside the list.
float menuShift(int index, int rowCount) {
  // The first three rows push their menu down by 150, 120 and 70. In a list of six or more, the
  // last row lifts it by 20: index 5 of 6 rows is lifted, index 4 of 5 is not.
  constexpr float kTopRows[] = {-150, -120, -70};
  if (index < 3) return kTopRows[index];
  return rowCount >= 6 && index == rowCount - 1 ? 20 : 0;
}

void toUnionManagerSecondMenu(const ui::ListView* list, int index, const MyMemberBean& member) {
  ui::Widget* row = list->getItem(index);
  // Has to be read before the menus are removed. It makes a second tap on the same row close its
  // menu, while a tap on another row moves the menu there.
  const bool wasOpen = row->getChildByTag(kMenuTag) != nullptr;
  removeUnionManagerAllSecondMenu(list);
  if (wasOpen) return;

  const ui::Widget* menu = row->add(ui::loadLayout("publish/layout_union_manager_second_menu_template.ExportJson"),
                                    row->find("btn_members_item")->getPosition() - Point(0, 90), 10, kMenuTag);
  // The menu is a child of the row, so the row is raised to draw it over neighbours with a lower
  // order.
  row->setZOrder(1);
  auto* items = menu->find<ui::ListView>("listview_item");
  items->setItemModel(ui::loadLayout("publish/layout_union_manager_second_menu_item.ExportJson"));
  const auto addItem = [items](std::string_view titleKey) {
    auto* button = items->pushDefaultItem()->find<ui::Button>("btnItem");
    button->setText(localText(titleKey));
    button->setTextColor(DialogColor::kAmber);
    return button;
  };
  // The handlers keep their own copy of the member, because goToUnionManager may clear the cached
  // list while a menu is still in use.
  onClick(addItem("kickOutUnion"), [member] { toKick(member); });
  onClick(addItem("transfer"), [member] { toTransferAllianceLeader(member); });
  onClick(addItem(member.role == UnionRole::kDeputyLeader ? "unionRecall" : "unionAppoint"),
          [row, member] { toShowAppointOrRecallUI(row, member); });
  mailOnTap(addItem("startSession"), member);
  ui::Widget* visit = addItem("playerVisit");
  // The id is text in the record but a number in the user data, from which the shared handler can
  // take it.
  visit->setUserData(Decimal::toInt(member.userId));
  visit->onTap([](ui::Widget* sender) { commonHandler()->toViewOtherPlayer(sender); });

  // Fits the list to its entries, with 2 points added for each: five entries of height 40 make
  // 210.
  const float height = static_cast<float>(items->getItemCount()) * (items->getItem(0)->getHeight() + 2);
  items->setContentSize({items->getWidth(), height});
  items->setPositionY(items->getPositionY() + menuShift(index, list->getItemCount()));
}

Color colorOfRole(int role) {
  switch (role) {
    case UnionRole::kLeader: return {255, 0, 0};
    case UnionRole::kDeputyLeader: return {0, 255, 0};
    case UnionRole::kStaff: return kGrey;
    default: return {255, 255, 255};
  }
}

// Expects the row to exist already. The player's own row is grey and gets no menu, so nobody can
// kick or appoint themselves from here. The tap sits on the inner button, while the menus are
// attached to the list item around it.
void fillRow(const ui::ListView* list, int index, const MyMemberBean& member) {
  ui::Widget* row = list->getItem(index)->find("btn_members_item");
  if (Decimal::toInt(member.userId) == LumetNative::userId()) {
    row->setColor(kGrey);
  } else {
    onClick(row, [list, index, member] { toUnionManagerSecondMenu(list, index, member); });
  }
  row->find("label_nickname")->setText(member.nickname);
  row->find("label_tip")->setText(MyUtil::getRoleString(member.role));
  row->find("label_tip")->setColor(colorOfRole(member.role));
  row->find("label_junxuan")->setText(MyUtil::getRankString(member.power));
  row->find("label_dov_today")->setText(member.contriSingle);
  row->find("label_dov_week")->setText(member.contriDuring);
  row->find("label_later_time")->setText(member.lastLoginDate);
  row->find("label_later_tip")->setText(localText("unionMemberLastLoginTime"));
  row->find("label_lv")->setText(strf("Lv:%d", MyUtil::getLevelByExperience(static_cast<double>(member.experience))));
  row->find("image_online")->setVisible(member.online);
}

// Called on opening and after each reload of the rows, so that the caption follows the player's
// current role.
void offerExit(const ui::Widget* panel) {
  onClick(panel->find("btn_union_exit"), isLeader() ? "btnDissolve" : "quit", exitUnion);
}

}  // namespace

// Empties both the list and the cached members before asking for the first page of 100, so no old
// rows remain while the reply is awaited.
void goToUnionManager(ui::Widget* panel) {
  panel->find("listview_member")->clear();
  MyGameInfo::getInstance()->unionMembers.clear();
  showListWait();
  ownUnion().memberCount = 1;
  MyHttpConnection::getInstance()->getAllMemberByPage(1, 100);

  offerExit(panel);
  panel->find("btnMail")->setText(localText("allianceMail"));
  // A made-up member that stands for the whole alliance, so the mail button can use the same path
  // as a single member's.
  MyMemberBean everybody;
  everybody.userId = kWholeAllianceId;
  everybody.nickname = localText("allAllianceMembers");
  mailOnTap(panel->find("btnMail"), everybody);
  onClick(panel->find("btnInvite"), "allianceInvite", [] {});
  panel->find("btnInvite")->setVisible(false);
}

// Gives null while the members tab is not there; the refresh functions rely on this to do nothing
// then.
ui::ListView* findUnionManagerMemberListView() {
  const ui::Widget* panel = findPanel(UnionTab::Members);
  return panel ? panel->find<ui::ListView>("listview_member") : nullptr;
}

void refreshUnionMembers() {
  ui::ListView* list = findUnionManagerMemberListView();
  if (!list) return;
  list->clear();
  list->setItemModel(ui::loadLayout("publish/union_mar_item.ExportJson"));
  // The rows are created first, one for each member, because the reload looks them up by index.
  for (auto rows = MyGameInfo::getInstance()->unionMembers.size(); rows > 0; --rows) list->pushDefaultItem();
  unionMemberListviewReload();
}

// Refills existing rows without adding or removing any. If the number of members has changed,
// refreshUnionMembers is the one to call.
void unionMemberListviewReload() {
  const ui::ListView* list = findUnionManagerMemberListView();
  if (!list) return;
  const auto& members = MyGameInfo::getInstance()->unionMembers;
  // The smaller count keeps the index valid on both sides: with 8 rows and 7 members, the eighth
  // row is left as it was.
  const int rows = std::min(list->getItemCount(), static_cast<int>(members.size()));
  for (int index = 0; index < rows; ++index) fillRow(list, index, members[static_cast<std::size_t>(index)]);
  // Open menus hold copies of the old records, so they are closed once the rows show new ones.
  removeUnionManagerAllSecondMenu(list);
  offerExit(findPanel(UnionTab::Members));
}

}  // namespace UnionWindow
