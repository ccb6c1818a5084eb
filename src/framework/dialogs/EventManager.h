#pragma once

#include <string_view>

class Node;
namespace ui {
class Widget;
}

// What the buttons of several screens do about another player.
class CommonEventHandler {
 public:
  // Tap handlers. The button's user object is a TQValue<MyMemberBean>, or its user data a user id.
  void toSendMail(ui::Widget* sender) const;
  void toViewOtherPlayer(ui::Widget* sender) const;
  // For a menu item whose user data is a user id.
  void toViewPlayerDetailInstant(Node* item) const;

  void toViewPlayerMilitaryBase(int userId) const;
};

// The help dialog: a title and a text, on the running scene.
class InstructionDialogHandler {
 public:
  void showDialog(std::string_view title, std::string_view content) const;
};

// The panel of base technology, on the running scene.
class TechnologyEventHandler {
 public:
  void toTechnologyLayer() const;
};

// The handlers that belong to no single screen. They last for the whole run, so a closure may point at one.
class EventManager {
 public:
  static EventManager* getInstance();

  const CommonEventHandler* getCommonEventHandler() const { return &common_; }
  const InstructionDialogHandler* getInstructionDialogHandler() const { return &instructionDialog_; }
  const TechnologyEventHandler* getTechnologyEventHandler() const { return &technology_; }

 private:
  CommonEventHandler common_;
  InstructionDialogHandler instructionDialog_;
  TechnologyEventHandler technology_;
};
