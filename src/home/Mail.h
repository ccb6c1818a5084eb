#pragma once

#include <string>

class ReplyRoutes;
class StartScene;
struct MailBean;

// Private mail, the blacklist and the line to the game master.
namespace Mail {

// Opens the list of conversations.
void toDisplayMailCallBackWait(StartScene* scene);
// Opens the conversation with one player.
void toDisplaySessionDetailInstant(StartScene* scene, int userId, const std::string& nickname);
// A message has arrived in this conversation.
void refreshMailView(StartScene* scene, const MailBean& conversation);
void addMailTipButton(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace Mail
