#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One message of a conversation.
struct MailSessionBean {
  int speaker = 0;  // a user id
  std::string content;
  std::string action;  // "soApprentice" and "buyMaster" mark invitations
};

// The conversation with one player.
struct MailBean {
  int sessionId = 0;  // the other player's user id; -1 for the game master
  std::string name;
  int newCount = 0;      // unread, as announced when the conversation first arrived
  int pendingCount = 0;  // messages that the open conversation has not shown yet
  std::vector<MailSessionBean> messages;
};

// A player in the blacklist or in a search result.
struct GagBean {
  int userId = -1;
  std::string name;
};

// The player's master, or one apprentice.
struct RelationShipBean {
  int userId = 0;
  std::string nickname;
  bool apprentice = true;
  bool online = false;
  std::int64_t experience = 0;
  int level = 0;        // of closeness
  float upRate = 0;     // progress to its next level
  float prizeRate = 0;  // in percent
  std::int64_t prizeCount = 0;
};

// Who invited the player, and whom the player invited.
struct InviteBean {
  struct Reward {
    std::string icon;
    int count = 0;
    bool received = false;
  };

  struct Invitee {
    std::string nickname;
    bool online = false;
    std::array<Reward, 4> rewards;  // at the invitation, and at the levels 10, 30 and 50
    int backRewordDiamond = 0;      // paid back for the invitee's purchases
  };

  std::string invitorName;  // empty when nobody did
  bool invitorOnline = false;
  std::int64_t invitorExperience = 0;
  float invitorPower = 0;
  std::vector<Invitee> invitees;
};

// The player's profile.
struct PersonalBeanQRN {
  std::string signature;
  int powerRank = 0;
  std::vector<std::string> matchRecords;
  std::string invitationCode;
  std::string shifu;  // the master's name
  bool shifuOnline = false;

  // Not part of the reply: the home scene takes these from its map.
  int oilProduction = 0;
  int ironProduction = 0;
  std::map<int, int> buildingCounts;
};

// A line that a player has paid to show to everybody.
struct PlayerLoudSpeaker {
  std::string content;
  std::string avatar;
  std::string nickname;
  std::string server;
};
