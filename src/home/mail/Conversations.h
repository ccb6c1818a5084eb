#pragma once

#include <string>
#include <vector>

#include "data/records/SocialRecords.h"

// The conversations of this login, oldest first. They move when the store changes, so views keep ids.
namespace Mail {

inline constexpr int kGameMaster = -1;

std::vector<MailBean>& conversations();
// Null when there is none with that player.
MailBean* findConversation(int userId);
MailBean& beginConversation(int userId, const std::string& nickname);
void forgetConversation(int userId);

std::string titleOf(const MailBean& conversation);

}  // namespace Mail
