// Appointing, recalling, handing over, removing and leaving. Once the window is closed, no local record changes.

#include <algorithm>

#include "alliance/window/UnionWindow.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Sounds.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace UnionWindow {
namespace {

using MyUtil::addWaringLayer;

std::vector<MyMemberBean>& members() { return MyGameInfo::getInstance()->unionMembers; }

// Null when the member is not, or no longer, on show.
MyMemberBean* findListed(const MyMemberBean& member) {
  // The search goes by user id because callers hold a copy of the bean, taken before a
  // confirmation was answered. The pointer leads into the player's member vector, so erasing a
  // member or replacing the list makes it invalid. Use it at once and don't keep it.
  const auto listed = std::ranges::find(members(), member.userId, &MyMemberBean::userId);
  return listed != members().end() && findUnionManagerMemberListView() ? &*listed : nullptr;
}

// The closure keeps its own copy of the member, since the list may be replaced while the dialog is
// open. The question needs one %s, which takes the nickname.
void ask(std::string_view question, const MyMemberBean& member, void (*action)(const MyMemberBean&)) {
  UnionDialogs::confirm(strf(question, member.nickname), [member, action] {
    playClick();
    action(member);
  });
}

bool changeRole(const MyMemberBean& member, int role) {
  MyMemberBean* listed = findListed(member);
  if (!listed) return false;
  listed->role = role;
  unionMemberListviewReload();
  return true;
}

// The local role changes first, and the request goes out only if that worked. With the window
// closed or the member gone from the list, nothing is sent.
void appoint(const MyMemberBean& member) {
  if (!changeRole(member, UnionRole::kDeputyLeader)) return;
  MyHttpConnection::getInstance()->sendAppointUnionDeputyLeader(Decimal::toInt(member.userId));
}

void recall(const MyMemberBean& member) {
  if (!changeRole(member, UnionRole::kMember)) return;
  MyHttpConnection::getInstance()->sendRecallUnioinDeputyLeader(Decimal::toInt(member.userId));
}

void transferAllianceLeader(const MyMemberBean& member) {
  MyHttpConnection::getInstance()->sendTransferUnionLeader(Decimal::toInt(member.userId));
  if (!findListed(member)) return;
  // The old leader is demoted before the new one is set. The other way round, this loop would turn
  // the new leader back into a member too.
  for (MyMemberBean& other : members()) {
    if (other.role == UnionRole::kLeader) other.role = UnionRole::kMember;
  }
  ownUnion().role = UnionRole::kMember;
  changeRole(member, UnionRole::kLeader);
}

void kick(const MyMemberBean& member) {
  MyHttpConnection::getInstance()->sendKickUnion(member.userId);
  const MyMemberBean* listed = findListed(member);
  if (!listed) return;
  // Rows and members share one order, so the offset in the vector is also the row number. It is
  // worked out before the erase, which leaves the pointer invalid.
  const auto index = listed - members().data();
  findUnionManagerMemberListView()->removeItem(static_cast<int>(index));
  members().erase(members().begin() + index);
  --ownUnion().memberCount;
  unionMemberListviewReload();
}

void sendOpeateUnion() {
  MyHttpConnection* connection = MyHttpConnection::getInstance();
  // The role is read when the player confirms, not when the question was put.
  isLeader() ? connection->sendDissolveUnion() : connection->sendExitUnion();
  unionEventHandler()->releaserource();
}

}  // namespace

void toAppoint(const MyMemberBean& member) {
  const auto deputies = std::ranges::count(members(), UnionRole::kDeputyLeader, &MyMemberBean::role);
  const int seats = MyUtil::getUnionDeputyLimit(ownUnion().level);
  if (seats == 0) return addWaringLayer("联盟等级需要达到2级后,才能开启任命特权!");
  // The fixed maximum is tested before the seats of the present level, so the hint to raise the
  // level appears only where a seat can still be gained. With one seat and one deputy, 1 >= 2
  // fails and 1 >= 1 holds, which gives that hint.
  if (deputies >= 2) return addWaringLayer("联盟最多能任命2位副盟主!");
  if (deputies >= seats) return addWaringLayer("联盟等级达到5级以上,才能任命2位副盟主!");
  ask("您确定要将『%s』任命为副盟主吗？", member, appoint);
}

void toRecall(const MyMemberBean& member) { ask("您确定要罢免副盟主『%s』吗？", member, recall); }

void toTransferAllianceLeader(const MyMemberBean& member) {
  if (!isLeader()) return UnionDialogs::showTip(localText("noTransferAllianceLeaderPermission"));
  ask("转让盟主之后您将变为联盟的普通成员,您要定要将盟主转让给『%s』吗？", member, transferAllianceLeader);
}

void toKick(const MyMemberBean& member) {
  if (!isOfficer()) return addWaringLayer(localText("unionPermissionKick"));
  if (member.role == UnionRole::kLeader) return addWaringLayer("您权限对您『盟主』进行人事管理");
  if (member.role == UnionRole::kDeputyLeader) return addWaringLayer("您权限对您『副盟主』进行人事管理");
  ask("确定要将『%s』踢出联盟吗？", member, kick);
}

void exitUnion() {
  UnionDialogs::confirm(strf(isLeader() ? "确定要解散联盟『%s』吗？" : "确定要退出联盟『%s』吗？", ownUnion().name),
                        sendOpeateUnion);
}

}  // namespace UnionWindow
