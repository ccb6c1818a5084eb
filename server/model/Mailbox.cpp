/*
 * Files letters into the mailboxes of both sides and pushes them to whoever is online. Letters for
 * a player who is away are only counted, and pushStoredMail sends them later from the end of each
 * conversation. Conversations stand in the order of their last letter, so the one dropped for room
 * is the one longest unused.
 */
#include "server/model/Mailbox.h"

#include <algorithm>

#include "server/core/Fields.h"
#include "server/model/Alliance.h"

namespace server {
namespace {

// A login sends each conversation as one message, and the client takes ten of those a second.
constexpr size_t kMaxConversations = 20;
constexpr size_t kMaxLetters = 50;

std::string nameOf(World& world, int partner) {
  // Partners without a player behind them get a fixed name.
  if (Player* player = world.findPlayer(partner)) return player->profile().nickname;
  return partner == kWholeAlliance ? "全体盟友" : "GM";
}

bool refuses(Player& receiver, const Player& sender) {
  return std::ranges::count(receiver.saved<Mailbox>().blacklist, sender.id()) > 0;
}

void pushLast(Player& owner, const Mailbox::Conversation& conversation, std::ptrdiff_t count, int unread) {
  // The count must not exceed the letters kept, or the range would begin before the first.
  const std::vector<Letter> letters(conversation.letters.end() - count, conversation.letters.end());
  owner.push("mail.receiveSession", {{"sessionId", conversation.partner},
                                     {"sessionName", nameOf(owner.world(), conversation.partner)},
                                     {"newCount", unread},
                                     {"sessionMsgs", toJson(letters)}});
}

Mailbox::Conversation& bringToFront(Mailbox& box, int partner) {
  auto& all = box.conversations;
  const auto found = std::ranges::find(all, partner, &Mailbox::Conversation::partner);
  if (found == all.end()) {
    // The front is the conversation that has rested longest, and its letters go with it.
    if (all.size() >= kMaxConversations) all.erase(all.begin());
    return all.emplace_back(Mailbox::Conversation{partner});
  }
  // Moves one to the end and keeps the order of the rest: A, B, C, D becomes A, C, D, B when B is
  // written in.
  std::rotate(found, found + 1, all.end());
  return all.back();
}

}  // namespace

void fileLetter(Player& owner, int partner, const Letter& letter) {
  // The computer's players keep no mail, yet sendLetter still returns true for them.
  if (owner.profile().computer) return;
  Mailbox::Conversation& conversation = bringToFront(owner.saved<Mailbox>(), partner);
  if (conversation.letters.size() >= kMaxLetters) conversation.letters.erase(conversation.letters.begin());
  conversation.letters.push_back(letter);
  // The owner's own letter is pushed too, but does not count as unread.
  if (owner.isOnline()) return pushLast(owner, conversation, 1, letter.speaker == owner.id() ? 0 : 1);
  // Capped because old letters are dropped: after 60 missed letters only 50 are there to send.
  conversation.unsent = std::min(conversation.unsent + 1, static_cast<int>(conversation.letters.size()));
}

bool sendLetter(Player& sender, Player& receiver, std::string content, std::string action) {
  if (refuses(receiver, sender)) return false;
  const Letter letter{sender.id(), std::move(content), std::move(action)};
  fileLetter(sender, receiver.id(), letter);
  fileLetter(receiver, sender.id(), letter);
  return true;
}

bool sendToAlliance(Player& sender, const std::string& content) {
  const Alliance* alliance = allianceOf(sender);
  if (!alliance) return false;
  // The sender keeps one copy under the alliance, while each ally files it under the sender, in
  // the same conversation as that player's private letters.
  fileLetter(sender, kWholeAlliance, {sender.id(), content});
  for (Player* ally : membersOf(sender.world(), *alliance)) {
    if (ally != &sender && !refuses(*ally, sender))
      fileLetter(*ally, sender.id(), {sender.id(), "[联盟邮件] " + content});
  }
  return true;
}

void pushStoredMail(Player& owner, bool onlyUnsent) {
  for (Mailbox::Conversation& conversation : owner.saved<Mailbox>().conversations) {
    // Reset in both modes, so a later call does not count these letters as new again.
    const int unsent = std::exchange(conversation.unsent, 0);
    // Of 8 letters with 3 unsent, this sends 3 or all 8, and names 3 as new either way.
    const std::ptrdiff_t count = onlyUnsent ? unsent : std::ssize(conversation.letters);
    if (count > 0) pushLast(owner, conversation, count, unsent);
  }
}

}  // namespace server
