#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "net/connection/UserBean.h"

class ServerScene;
struct TQMessage;

// The login with an account that the game server keeps itself. No screen leads to it.
//
// The password is handed to the host's protected storage and to nothing else. A host without one does not keep it.
class OwnAccount : public Object {
 public:
  static std::string getCacheChatServerUrl();
  // The tip for the first thing that is wrong with a registration; empty when all is well.
  static std::string_view findFault(const UserBean& user, std::string_view passwordAgain);

  explicit OwnAccount(ServerScene* scene);

  // These two raise a wait layer first.
  void registerGameWait(UserBean user);
  void loginEnterGameWait(UserBean user);
  // With the stored account, or as this device.
  void fastEnterGame();

  // Takes note of the server's answer to any of the three.
  void remember(const TQMessage& reply);
  // Ends the game, for the host to update it.
  void updateGame();

 private:
  // Calls `onConnected` once the current server is there.
  void connect(std::string_view maintenanceTip, Callback onConnected);
  void storeAccount();

  Weak<ServerScene> scene_;
  UserBean user_;  // what has been sent, until it is answered
};
