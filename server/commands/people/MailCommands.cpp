// Private mail, the blacklist, and feedback to the operators.

#include <algorithm>

#include "server/core/Request.h"
#include "server/model/Mailbox.h"
#include "server/model/Words.h"

namespace server {
namespace {

// Answers the client's requests about mail: finding players, sending and deleting letters, the
// blacklist, and feedback. Conversations and blacklist belong to each player's Mailbox, while
// feedback is one list for the whole world. A message to the operators is put in that list and
// also filed as a letter, whether it comes through sendMessage or sendFeedback.
constexpr size_t kMaxFound = 30;
// Limits are in bytes, and a common Chinese character takes three in UTF-8, so a title has room
// for 33 of them.
constexpr size_t kMaxTitleBytes = 100;
constexpr size_t kMaxFeedbackBytes = 500;

// What players have told the operators, who read it in the database. The oldest entries make room.
struct Feedback {
  static constexpr auto kSavedAs = "feedback";
  static constexpr size_t kMaxEntries = 500;

  std::vector<Json> entries;

  void fields(auto&& field) { field("entries", entries); }
};

void keepFeedback(Player& player, const std::string& title, const std::string& content) {
  auto& entries = player.world().saved<Feedback>().entries;
  // At 500 entries one goes before one comes, so the list stays at its limit.
  if (entries.size() >= Feedback::kMaxEntries) entries.erase(entries.begin());
  entries.push_back({{"player", player.id()}, {"time", player.world().now()}, {"title", title}, {"content", content}});
}

Json listed(Player& player) { return {{"userId", player.id()}, {"nickname", player.profile().nickname}}; }

void searchUser(Request& request) {
  Json users = Json::array();
  for (Player* player : request.world.players()) {
    if (player == &request.player || users.items().size() >= kMaxFound) continue;
    // Looks for the text anywhere in the nickname. Case matters, and an empty text matches
    // everyone.
    if (player->profile().nickname.find(request["like"].asString()) != std::string::npos) users.add(listed(*player));
  }
  if (users.items().empty()) return request.refuse("没有找到这位玩家");
  request.reply({{"users", users}});
}

void sendMessage(Request& request) {
  Player& sender = request.player;
  const std::string& content = request["content"].asString();
  if (!isFitToShow(request.world, content)) return request.refuse("邮件内容过长\n或包含非法字符");
  // The two special receivers are dealt with before the search for a player, as they stand for no
  // single one.
  if (request["other"].asInt() == kGameMaster) {
    keepFeedback(sender, "", content);
    // Names the player as the writer, where the acknowledgement in sendFeedback names kGameMaster.
    return fileLetter(sender, kGameMaster, {sender.id(), content});
  }
  if (request["other"].asInt() == kWholeAlliance) {
    if (!sendToAlliance(sender, content)) request.refuse("您还没有加入联盟");
    return;
  }
  Player* receiver = request.world.findPlayer(request["other"].asInt());
  if (!receiver) return request.refuse("没有找到这位玩家");
  if (receiver == &sender) return request.refuse("不能给自己发邮件");
  if (!sendLetter(sender, *receiver, content)) request.refuse("对方拒收您的邮件");
}

// Touches just the requester's own mailbox. If there is no such conversation nothing happens, so
// addBlacklist can call this without looking first.
void deleteConversation(Request& request) {
  std::erase_if(request.player.saved<Mailbox>().conversations,
                [other = request["other"].asInt()](const auto& conversation) { return conversation.partner == other; });
}

void addBlacklist(Request& request) {
  // The client has dropped the conversation, whoever it was with.
  deleteConversation(request);
  Player* other = request.world.findPlayer(request["other"].asInt());
  // For an unknown id or the player's own, the conversation is dropped all the same but nobody is
  // blacklisted.
  if (!other || other == &request.player) return;
  std::vector<int>& blacklist = request.player.saved<Mailbox>().blacklist;
  // A repeated request adds no second entry but still gets the reply.
  if (std::ranges::count(blacklist, other->id()) == 0) blacklist.push_back(other->id());
  request.replyMsg("已将『" + other->profile().nickname + "』加入黑名单");
}

void removeBlacklist(Request& request) {
  // Without "other" the test holds for each id, and the whole list is emptied.
  std::erase_if(request.player.saved<Mailbox>().blacklist,
                [&request](int id) { return !request.has("other") || request["other"].asInt() == id; });
}

void allBlacklist(Request& request) {
  Json users = Json::array();
  for (const int id : request.player.saved<Mailbox>().blacklist) {
    // An id that leads to no player is left out of the answer but stays in the blacklist.
    if (Player* player = request.world.findPlayer(id)) users.add(listed(*player));
  }
  request.reply({{"users", users}});
}

void sendFeedback(Request& request) {
  const std::string& title = request["title"].asString();
  const std::string& content = request["content"].asString();
  // The limits themselves are allowed: a title of 100 bytes passes, one of 101 is refused.
  if (title.empty() || title.size() > kMaxTitleBytes || content.empty() || content.size() > kMaxFeedbackBytes) {
    return request.refuse("标题或内容的长度不对");
  }
  keepFeedback(request.player, title, content);
  request.replyMsg("反馈已经提交，谢谢！");
  fileLetter(request.player, kGameMaster, {kGameMaster, "您的反馈『" + title + "』已经记录。如有补充，请在这里回复。"});
}

}  // namespace

void addMailCommands(Routes& routes) {
  routes.on("mail.searchUser", searchUser);
  routes.on("mail.sendMessage", sendMessage);
  routes.on("mail.delete", deleteConversation);
  routes.on("mail.addBlacklist", addBlacklist);
  routes.on("mail.removeBlacklist", removeBlacklist);
  routes.on("mail.allBlacklist", allBlacklist);
  routes.on("mail.sendFeedback", sendFeedback);
  // The client keeps its mail across scenes, and a home scene that is up would call even old letters new.
  routes.when<LoggedIn>([](const LoggedIn& event) { pushStoredMail(event.player, event.reconnect); });
}

}  // namespace server
