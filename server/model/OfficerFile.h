#pragma once

#include "server/core/Player.h"

namespace server {

// The player's file is about to go out in answer to "user.getUserInfo": add a feature's keys ("shifu",
// "invitationCode", "matchRecords").
struct OfficerFileWanted {
  Player& player;
  Json& details;
};

}  // namespace server
