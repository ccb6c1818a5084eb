// The commands of the alliance and its battles.

#include "data/MyGameInfo.h"
#include "data/rules/Codes.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/JsonWriter.h"

// The alliance.

void MyHttpConnection::readUnionByMovraId(ReplyCallback callback) {
  // __func__ passes this method's own name, "readUnionByMovraId", along with the callback.
  // Renaming the method therefore changes that text, here and in the other methods that take a
  // callback.
  sendCmd(withCallback({{"cmd", "union.getByMovraId"}}, __func__, std::move(callback)));
}

// The text is called "declaration" here, but sendDeclaration sends it later as "description". The
// power limit likewise goes as "limitPower" here and as "power" in sendUpdateLimitPower.
void MyHttpConnection::sendCreateUnionCmd(std::string_view name, std::string_view declaration, std::string_view emblem,
                                          std::string_view limitPower) {
  sendCmd({{"cmd", "union.found"},
           {"name", name},
           {"declaration", declaration},
           {"emblem", emblem},
           {"limitPower", limitPower}});
}

// Both numbers are passed on unchanged, so the caller must already count pages the way the server
// does.
void MyHttpConnection::getAllUnionByPage(int pageIndex, int pageSize) {
  sendCmd({{"cmd", "union.pagging"}, {"pageSize", pageSize}, {"pageIndex", pageIndex}});
}

void MyHttpConnection::getAllUnion4Captive() {
  sendCmd({{"cmd", "union.unions"}, {"pageSize", 1}, {"pageIndex", 999}});
}

void MyHttpConnection::sendJoinUnion(int unionId) { sendCmd({{"cmd", "union.applyJoin"}, {"unionId", unionId}}); }

// The answer goes out in the form flagText gives it, unlike the 1 or 0 that sendChallengeRequest
// writes for its own yes or no.
void MyHttpConnection::sendReplyApplicant(std::string_view applicant, bool agree) {
  sendCmd({{"cmd", "union.approveApply"}, {"applicant", applicant}, {"agree", flagText(agree)}});
}

void MyHttpConnection::getAllMemberByPage(int pageIndex, int pageSize) {
  sendCmd({{"cmd", "union.members"}, {"pageSize", pageSize}, {"pageIndex", pageIndex}});
}

// Goes through sendCached, where the other requests here use sendCmd. It names the alliance, so it
// can ask about one other than the player's own, which getAllMemberByPage has no field for.
void MyHttpConnection::sendGetCanCaptiveAllianceMembers(int unionId) {
  sendCached({{"cmd", "union.getMembers"}, {"unionId", unionId}});
}

void MyHttpConnection::sendKickUnion(std::string_view member) {
  sendCmd({{"cmd", "union.remove"}, {"removedMember", member}});
}

// Appointing and recalling share the command "union.appoint" and differ in the role alone. A
// change to its fields has to be made in both methods.
void MyHttpConnection::sendAppointUnionDeputyLeader(int userId) {
  sendCmd({{"cmd", "union.appoint"}, {"userId", userId}, {"role", UnionRole::kDeputyLeader}});
}

// A recall is an appointment to plain member.
void MyHttpConnection::sendRecallUnioinDeputyLeader(int userId) {
  sendCmd({{"cmd", "union.appoint"}, {"userId", userId}, {"role", UnionRole::kMember}});
}

// Handing over the leadership has a command of its own and sends no role.
void MyHttpConnection::sendTransferUnionLeader(int userId) {
  sendCmd({{"cmd", "union.transferMengzhu"}, {"userId", userId}});
}

void MyHttpConnection::sendExitUnion() { sendCmd({{"cmd", "union.exit"}}); }

void MyHttpConnection::sendDissolveUnion() { sendCmd({{"cmd", "union.dissolve"}}); }

void MyHttpConnection::sendModifyUnionName(std::string_view name) {
  sendCmd({{"cmd", "union.updateName"}, {"name", name}});
}

// The alliance id is read from MyGameInfo at the moment of the call, so unionBean must already be
// filled. sendNotice takes the id from its caller instead.
void MyHttpConnection::sendDeclaration(std::string_view description) {
  sendCmd({{"cmd", "union.updateDescription"},
           {"description", description},
           {"unionId", MyGameInfo::getInstance()->unionBean.unionId}});
}

void MyHttpConnection::sendNotice(std::string_view notice, int unionId) {
  sendCmd({{"cmd", "union.publishNotice"}, {"notice", notice}, {"unionId", unionId}});
}

void MyHttpConnection::sendUpdateLimitPower(int power) {
  sendCmd({{"cmd", "union.updateLimitPower"}, {"power", power}});
}

// The amounts are 64 bits wide, so one above 2147483647 is passed on whole. The parameters run
// oil, iron, diamond, glory, and since all four share a type, the compiler cannot catch two that
// are swapped.
void MyHttpConnection::sendUnionContribute(int64_t oil, int64_t iron, int64_t diamond, int64_t glory) {
  sendCmd({{"cmd", "union.contribute"}, {"diamond", diamond}, {"oil", oil}, {"iron", iron}, {"glory", glory}});
}

void MyHttpConnection::sendUpgradeUnion() { sendCmd({{"cmd", "union.upgrade"}}); }

// The tag names what to upgrade and is passed on unchecked. sendUpgradeAccelerateUnionST takes the
// same kind of field under another command.
void MyHttpConnection::sendUpgradeUnionST(std::string_view tag) {
  sendCmd({{"cmd", "union.upgradeUnionST"}, {"tag", tag}});
}

void MyHttpConnection::sendUpgradeAccelerateUnionST(std::string_view tag) {
  sendCmd({{"cmd", "union.upgradeAccelerateUnionST"}, {"tag", tag}});
}

void MyHttpConnection::sendGetUnionST() { sendCmd({{"cmd", "union.getUnionST"}}); }

void MyHttpConnection::sendOpenCaptiveCenter() { sendCmd({{"cmd", "union.openCaptiveCenter"}}); }

// Reinforcements.

void MyHttpConnection::sendReinforceRequest(std::string_view note) {
  sendCmd({{"cmd", "union.reinforceRequest"}, {"note", note}});
}

// Asks by alliance, while sendReinforceRequest sends just the note and names no alliance.
void MyHttpConnection::sendReinforceRequestList(int unionId) {
  sendCmd({{"cmd", "union.reinRequestHandler"}, {"unionId", unionId}});
}

// Ids and counts travel as two separate arrays, so a count belongs to an id by position alone: ids
// {3, 7} with counts {10, 5} means 10 of 3 and 5 of 7. Callers must build both in the same order
// and length.
void MyHttpConnection::sendGoReinforcingArmy(const std::vector<int>& ids, const std::vector<int>& counts, int userId) {
  sendCmd({{"ids", ids}, {"counts", counts}, {"cmd", "union.reinforceArmy"}, {"userId", userId}});
}

// The alliance challenge.

void MyHttpConnection::readCHAPStatus(ReplyCallback callback) {
  // The command is in the "uf" group, so a reply with this route is typed UnionFight, while the
  // "union" commands around it lead to UnionReply.
  sendCmd(withCallback({{"cmd", "uf.getstart"}}, __func__, std::move(callback)));
}

void MyHttpConnection::readUnionInfoAbility(int unionId, ReplyCallback callback) {
  sendCmd(withCallback({{"cmd", "union.readUnionInfoAbility"}, {"unionId", unionId}}, __func__, std::move(callback)));
}

// Both alliances are named here, the challenger first. sendChallengeRequest names just the target.
void MyHttpConnection::sendChallenge(int unionId, int targetUnionId, ReplyCallback callback) {
  sendCmd(withCallback({{"cmd", "union.sendCHAP"}, {"unionId", unionId}, {"targetUnionId", targetUnionId}}, __func__,
                       std::move(callback)));
}

// The same command accepts and declines: accept goes out as the number 1 or 0. The stake travels
// as "resNum" and is sent in either case.
void MyHttpConnection::sendChallengeRequest(bool accept, int targetUnionId, int64_t stake, ReplyCallback callback) {
  sendCmd(withCallback(
      {{"cmd", "union.requestCHAP"}, {"targetUnionId", targetUnionId}, {"accept", int{accept}}, {"resNum", stake}},
      __func__, std::move(callback)));
}

void MyHttpConnection::sendMatchInfo(int userId, int unionId, int type, ReplyCallback callback) {
  sendCmd(withCallback({{"cmd", "union.sendMatchCHAP"}, {"userId", userId}, {"unionId", unionId}, {"type", type}},
                       __func__, std::move(callback)));
}

// The card id goes out as "creatorId" and the count as "creatorNum". There is no callback, so an
// answer can be handled only by its route.
void MyHttpConnection::sendSoliderSelect(int roomId, int unionId, int cardId, int count) {
  sendCmd({{"cmd", "union.sendArmsSelectCHAP"},
           {"roomId", roomId},
           {"unionId", unionId},
           {"creatorId", cardId},
           {"creatorNum", count}});
}

void MyHttpConnection::sendLoadingSucc(int unionId, int roomId) {
  sendCmd({{"cmd", "union.sendLoadingSuccCHAP"}, {"unionId", unionId}, {"roomId", roomId}});
}

void MyHttpConnection::readUnionRanksCHAP(ReplyCallback callback) {
  sendCmd(withCallback({{"cmd", "union.sendUnionRank"}}, __func__, std::move(callback)));
}

void MyHttpConnection::readUserRanksCHAP(ReplyCallback callback) {
  sendCmd(withCallback({{"cmd", "union.sendUserRank"}}, __func__, std::move(callback)));
}

// This and the next three methods are orders within a room: stop, forward, treat and gather. They
// share the user and room fields, and gather adds a place.
void MyHttpConnection::sendUionFightstop(int userId, int roomId) {
  sendCmd({{"cmd", "uf.rolestop"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendUionFightforward(int userId, int roomId) {
  sendCmd({{"cmd", "uf.roleforward"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendUionFighttreat(int userId, int roomId) {
  sendCmd({{"cmd", "uf.roletreat"}, {"userId", userId}, {"roomId", roomId}});
}

// The braces allow only a conversion that loses nothing, so the coordinates keep their fractions.
// sendRoleFightInfo sends whole numbers under the same keys.
void MyHttpConnection::sendUionFightgather(int userId, int roomId, Point place) {
  sendCmd({{"cmd", "uf.rolegather"},
           {"userId", userId},
           {"roomId", roomId},
           {"x", double{place.x}},
           {"y", double{place.y}}});
}

// The rooms of the alliance war.

void MyHttpConnection::sendUionFightRoomList(int userId) { sendCmd({{"cmd", "uf.getroomlist"}, {"userId", userId}}); }

// Despite its name this asks for no list: it sends "uf.addroom" with a position in the room. The
// list of rooms comes from sendUionFightRoomList, the roles in one room from sendUfRoomRolesList.
void MyHttpConnection::sendUionFightList(int userId, int roomId, int position) {
  sendCmd({{"cmd", "uf.addroom"}, {"userId", userId}, {"roomId", roomId}, {"position", position}});
}

void MyHttpConnection::sendUfRoomRolesList(int userId, int roomId) {
  sendCmd({{"cmd", "uf.getroomroles"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendUionFightLook(int userId, int roomId) {
  sendCmd({{"cmd", "uf.roomlook"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendRemoveUionfitUser(int userId, int roomId) {
  sendCmd({{"cmd", "uf.removeuser"}, {"userId", userId}, {"roomId", roomId}});
}

// The command for starting is the short "uf.rm", easily taken for a removal. Removing a room is
// "uf.removeroom", and removing a user is "uf.removeuser".
void MyHttpConnection::startUionFight(int userId, int roomId) {
  sendCmd({{"cmd", "uf.rm"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendUionFightEnd(int userId, int roomId) {
  sendCmd({{"cmd", "uf.endroom"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendsurderUser(int userId, int roomId) {
  sendCmd({{"cmd", "uf.surder"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendUionftroomreload(int userId, int roomId) {
  sendCmd({{"cmd", "uf.reload"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendUionftreborn(int userId, int roomId) {
  sendCmd({{"cmd", "uf.reborn"}, {"userId", userId}, {"roomId", roomId}});
}

void MyHttpConnection::sendUionFightjineng(int userId, int roomId) {
  sendCmd({{"cmd", "uf.rolejn"}, {"userId", userId}, {"roomId", roomId}});
}

// Names the room but no user, unlike the room commands above.
void MyHttpConnection::sendRemoveUionftroom(int roomId) { sendCmd({{"cmd", "uf.removeroom"}, {"roomId", roomId}}); }

// Carries no room or user at all, so nothing in the request narrows what is removed.
void MyHttpConnection::sendRemoveAllUfightInfo() { sendCmd({{"cmd", "uf.removeall"}}); }

void MyHttpConnection::sendgetUfrank(int userId) { sendCmd({{"cmd", "uf.getrank"}, {"userId", userId}}); }

void MyHttpConnection::sendgetUserCreator(int userId) { sendCmd({{"cmd", "uf.getmycreator"}, {"userId", userId}}); }

void MyHttpConnection::sendUnionChallengeSoldierList() { sendCmd({{"cmd", "uf.getcreatorlist"}}); }

// The key is "costtype", all in lower case, and "creatortype" below is spelled the same way. JSON
// keys are case-sensitive, so neither may be brought into line with keys such as "userId".
void MyHttpConnection::sendRandcreator(int userId, int costType) {
  sendCmd({{"cmd", "uf.getrandcreator"}, {"userId", userId}, {"costtype", costType}});
}

// The card id travels as "creatortype" here but as "creatorId" in sendSoliderSelect.
void MyHttpConnection::sendSurecreator(int userId, int cardId) {
  sendCmd({{"cmd", "uf.surecreator"}, {"userId", userId}, {"creatortype", cardId}});
}

// Sends a bare pair of numbers with neither user nor room, so the server has to know both from
// elsewhere.
void MyHttpConnection::sendRoleFightInfo(int x, int y) { sendCmd({{"cmd", "uf.ri"}, {"x", x}, {"y", y}}); }
