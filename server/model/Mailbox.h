#pragma once

#include <string>
#include <vector>

#include "server/core/Player.h"

namespace server {

// The partner of the conversation with the game's operators.
inline constexpr int kGameMaster = -1;
// The partner under which a player keeps what was written to the whole alliance.
inline constexpr int kWholeAlliance = -100;

struct Letter {
  int speaker = 0;
  std::string content;
  std::string action = {};  // what the client offers to answer

  void fields(auto&& field) {
    field("speaker", speaker);
    field("content", content);
    field("action", action);
  }
};

// Each side of a conversation keeps a copy of its own.
struct Mailbox {
  static constexpr auto kSavedAs = "mailbox";

  struct Conversation {
    int partner = 0;
    std::vector<Letter> letters = {};
    int unsent = 0;  // the last so many came while the player was away

    void fields(auto&& field) {
      field("partner", partner);
      field("letters", letters);
      field("unsent", unsent);
    }
  };

  std::vector<Conversation> conversations;  // the one last written in comes last
  std::vector<int> blacklist;

  void fields(auto&& field) {
    field("conversations", conversations);
    field("blacklist", blacklist);
  }
};

// Adds a letter to the owner's conversation with that partner, and pushes it. The oldest letters make room.
void fileLetter(Player& owner, int partner, const Letter& letter);
// For both sides. False, with nothing done, when the receiver has blacklisted the sender.
[[nodiscard]] bool sendLetter(Player& sender, Player& receiver, std::string content, std::string action = {});
// Each ally who has not blacklisted the sender gets it as a letter from that player. False without an alliance.
[[nodiscard]] bool sendToAlliance(Player& sender, const std::string& content);
// Everything for a client that has just started, or only what it missed.
void pushStoredMail(Player& owner, bool onlyUnsent);

}  // namespace server
