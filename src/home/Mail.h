#pragma once

#include <string>
#include <vector>

class ReplyRoutes;
class StartScene;
struct GagBean;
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
void sureEmailBoxSearchName(StartScene* scene, const std::vector<GagBean>& found);
void toDisplayGagManager(StartScene* scene, const std::vector<GagBean>& blacklist);

void addRoutes(ReplyRoutes& routes);

}  // namespace Mail
