#pragma once

#include <string>

#include "framework/bus/MyBaseTrigger.h"

class ServerScene;
struct TQMessage;

// Carries a login from the host's answer through the game server's to the home base. It consumes nothing.
class LoginTrigger : public MyBaseTrigger {
 public:
  static LoginTrigger* create(ServerScene* scene);
  explicit LoginTrigger(ServerScene* scene);

  bool excuteMsg(MyBaseMessage* message) override;

 private:
  void onPlatformResult(const std::string& result);
  void onUserReply(const TQMessage& reply);
  void onPlatformAccountAccepted(const TQMessage& reply);
  void enterGame(const TQMessage& reply, const std::string& chatAddress);
  void onRefused(const TQMessage& reply);

  Weak<ServerScene> scene_;
};
