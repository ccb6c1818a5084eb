/*
 * Finds, adds and drops conversations by session id in the single list that PushTrigger holds;
 * nothing is cached here.
 */
#include "home/mail/Conversations.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "net/PushTrigger.h"

namespace Mail {

std::vector<MailBean>& conversations() { return PushTrigger::getInstance()->mailSessions; }

MailBean* findConversation(int userId) {
  const auto found = std::ranges::find(conversations(), userId, &MailBean::sessionId);
  return found == conversations().end() ? nullptr : &*found;
}

MailBean& beginConversation(int userId, const std::string& nickname) {
  if (MailBean* existing = findConversation(userId)) return *existing;
  // Appending keeps the list oldest first. It may move the other entries, so pointers and
  // references taken earlier must not be used afterwards.
  return conversations().emplace_back(MailBean{.sessionId = userId, .name = nickname});
}

void forgetConversation(int userId) {
  std::erase_if(conversations(), [userId](const MailBean& conversation) { return conversation.sessionId == userId; });
}

std::string titleOf(const MailBean& conversation) {
  return conversation.sessionId == kGameMaster ? "来自官方GM的邮件" : strf("与『%s』的会话...", conversation.name);
}

}  // namespace Mail
