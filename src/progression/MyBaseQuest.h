#pragma once

#include <string>
#include <vector>

#include "data/records/QuestRecord.h"
#include "engine/core/Object.h"

class MyBaseMessage;
class Node;

// A goal that the server has handed out. The client watches the bus and decides by itself when it is met; the server
// has the last word when the prize is claimed.
class MyBaseQuest : public Object {
 public:
  // Of the record's kind.
  static MyBaseQuest* create(QuestRecord record);

  // Hears the bus while it is not complete. True keeps the message from the quests after it.
  virtual bool excuteMsg(MyBaseMessage* message);
  virtual bool getCompleteStatus() { return isMet() && !isOverdue(); }
  // The server has accepted the claim.
  virtual void getPrize() {}

  // The parts of the quest's window. A quest that opens something else instead gives no description.
  virtual Node* getDescLayer();
  virtual Node* getPrizeInfo() const;
  Node* getTitle() const;
  // Points a new player at the quest's button.
  virtual void displayHelp(Node* /*button*/) {}

  // Its counters move on with the quest, and its story is emptied once it has been told.
  QuestRecord record;

 protected:
  struct Goal {
    bool met;
    std::string text;
    int resourceType = 0;  // whose icon follows the text
  };

  explicit MyBaseQuest(QuestRecord from) : record(std::move(from)) {}

  virtual bool isMet() = 0;
  virtual std::vector<Goal> goals() = 0;
  virtual std::string deadlineText() const;

  // By the device's clock, in whole seconds.
  bool isOverdue() const;
  void reportProgress(const std::string& progress) const;
  // Has the home scene mark the quest's button.
  void announceCompletion();
};
