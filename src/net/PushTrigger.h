#pragma once

#include <vector>

#include "data/records/SocialRecords.h"
#include "data/records/UnionRecords.h"
#include "framework/bus/MyBaseTrigger.h"

// What the next loss of the game connection means. Whoever ends the connection on purpose sets it first.
enum class DisconnectReason {
  Unexpected,
  Logout,
  LoginElsewhere,
  Paused,  // the game went to the background on the home scene
  LoginFailed,
  OrderedOut,
  OrderedToUpdate,
};

// The oldest trigger on the bus, there for the whole run. It applies the server's pushes and decides what follows
// the loss of the connection.
class PushTrigger : public MyBaseTrigger {
 public:
  static PushTrigger* getInstance();
  PushTrigger();

  bool excuteMsg(MyBaseMessage* message) override;
  // Forgets the applications and the mail; the reason stays.
  void clear();
  // Asks the server to end the session, which then closes the connection; with none, the login scene comes at once.
  void logOut();

  DisconnectReason disconnectReason = DisconnectReason::Unexpected;
  // Applications to the player's alliance that have not been answered.
  std::vector<UnionApplyBean> unionApplyJoinArray;
  std::vector<MailBean> mailSessions;
};
