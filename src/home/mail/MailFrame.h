#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/TouchPriority.h"

class Menu;
class StartScene;
class TextField;
struct MailBean;

// One page of the mail frame. Its places count from the window's centre.
class MailView : public Layer {
 public:
  static constexpr int kPriority = TouchPriority::Mail - 4;
  static constexpr ButtonLook kLook{"mailButton.png", "mailButtonP.png"};

  // Messages have arrived in that conversation.
  virtual void refresh(const MailBean& /*conversation*/) {}

 protected:
  MailView(StartScene* scene, int priority);

  static MenuItem* createTextButton(std::string_view caption, float width, MenuCallback onTap);
  static MenuItem* createIconButton(std::string_view icon, std::string_view caption, MenuCallback onTap);

  void addButton(MenuItem* button, Point place);
  // Leads to the list of conversations.
  MenuItem* addBackButton(Point place);
  // With a touch area of its size that gives it the keyboard.
  TextField* addField(std::string_view placeholder, float fontSize, Size size, Point place);
  // A heading, and a rule above and below the page's body.
  void addRuledHeading(std::string_view text);

  StartScene* scene_;

 private:
  Ref<Menu> menu_;
};

// The window around whichever page is open.
class MailFrame : public Layer {
 public:
  static MailFrame* open(StartScene* scene, int priority, int z);
  // Null while it is closed.
  static MailFrame* find(StartScene* scene);
  explicit MailFrame(int priority);

  void show(MailView* view);
  MailView* getView() const { return view_; }

 private:
  Ref<MailView> view_;
};
