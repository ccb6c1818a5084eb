/*
 * Opens the mail window on the list or on one conversation, and decides where news of a message
 * goes. With the window open, refreshMailView passes it to the current page; otherwise a button in
 * the side column announces it, and a tap on that opens the list.
 */
#include "home/Mail.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/widgets/MyMenuItem.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "home/mail/ConversationList.h"
#include "home/mail/ConversationView.h"
#include "home/mail/Conversations.h"

namespace Mail {
namespace {

constexpr int kSideButtonTag = 1109;

}  // namespace

void toDisplayMailCallBackWait(StartScene* scene) {
  scene->removeWaitMenu();
  scene->cancelAllDialog();
  MailFrame::open(scene, TouchPriority::Mail, 10)->show(make<ConversationList>(scene));
}

void toDisplaySessionDetailInstant(StartScene* scene, int userId, const std::string& nickname) {
  MailBean& conversation = beginConversation(userId, nickname);
  scene->quitCreator();
  MailFrame::open(scene, TouchPriority::Mail - 3, 100)->show(make<ConversationView>(scene, conversation));
}

void refreshMailView(StartScene* scene, const MailBean& conversation) {
  // Each frame opened here is given a page at once, so a frame that is found has a view to
  // refresh.
  if (const MailFrame* frame = MailFrame::find(scene)) return frame->getView()->refresh(conversation);
  addMailTipButton(scene);
}

void addMailTipButton(StartScene* scene) {
  const Menu* column = scene->getSideMenu();
  // The tag keeps it to one button, however many messages arrive.
  if (!column || column->getChildByTag(kSideButtonTag)) return;
  Sprite* image = Sprite::create("huodongButton.png");
  image->setCascadeOpacity(true);
  image->add(Sprite::create("mailBoxIcon.png"), image->getContentSize().center() + Point{0, 5});
  MenuItem* button = MyMenuItem::create(image, [scene](MenuItem* pressed) {
    // Without the tag this button no longer counts as present, so a new message can add another
    // even if this one has not left the column yet.
    pressed->setTag(Node::kNoTag);
    SideButtons::removeSideButton(scene, pressed);
    toDisplayMailCallBackWait(scene);
  });
  button->setScale(1.1F);
  button->setTag(kSideButtonTag);
  SideButtons::addDisplayHuodong(scene, button);
}

}  // namespace Mail
