/*
 * Shows one conversation as a stack of bubbles and sends the player's answers. The constructor
 * clears the unread counts and stacks the whole history; later refresh takes the number of pending
 * messages from the store, adds that many bubbles at the foot and lifts the older ones. Both go
 * through addBubbles, which keeps height_ equal to the space stacked so far. Only the user id is
 * kept, and the conversation is looked up again at each refresh.
 */
#include "home/mail/ConversationView.h"

#include <algorithm>

#include "alliance/UnionEventHandler.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "home/HomeTags.h"
#include "home/StartScene.h"
#include "home/mail/Conversations.h"
#include "home/social/Pieces.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/LumetNative.h"

using Social::fromCenter;

namespace {

constexpr size_t kMaxCharacters = 150;
// Room kept under an invitation's text for its two buttons: 90 + 50 + 90 makes the width of 230.
constexpr Size kAnswers{230, 40};

Menu* createAnswers(int inviter) {
  Menu* menu = MyPriorityMenu::create(MailView::kPriority - 3);
  for (const auto& [caption, agree] : {std::pair{"好的", 1}, {"算了", 0}}) {
    const auto confirmMasapp = [menu, inviter, agree] {
      MyHttpConnection::getInstance()->sendConfirmMasapp(inviter, agree);
      menu->setOpacity(110);
      // Both buttons go dead after the first tap, so an invitation is answered once from this
      // bubble.
      for (Node* answer : menu->getChildren()) as<MenuItem>(answer)->setEnabled(false);
    };
    menu->addChild(createStretchedButton(kPlainLook, {90, 34}, caption, 18, DialogColor::kAmber, confirmMasapp));
  }
  menu->alignItemsHorizontally(50);
  return menu;
}

// Anchored at its top, on its speaker's side.
Node* getMalSessionBeanLayer(const MailSessionBean& message) {
  const bool own = message.speaker == LumetNative::userId();
  const bool invites = !own && (message.action == "soApprentice" || message.action == "buyMaster");
  std::string text = TQUtil::insertNewline(message.content, 30);
  // A line break left at the end would make the label, and so the bubble, one blank line too high.
  if (text.ends_with('\n')) text.pop_back();
  // The player's own bubble is light, and takes dark ink.
  Label* label = Label::create(text, 18, {}, Align::Left);
  if (own) label->setColor({40, 46, 20});

  Size size = label->getContentSize();
  // The label hangs from the top, so the extra 40 of height opens up below the text, where the
  // answers go.
  if (invites) size = {std::max(size.width, kAnswers.width), size.height + kAnswers.height};
  Node* bubble = createContainer(size);
  bubble->setCascadeOpacity(true);
  // The tail takes a little of its side's margin.
  bubble->add(NinePatch::create(own ? "MailChatPopRev.png" : "MailChatPop.png", {size.width + 26, size.height + 20}),
              size.center() + Point{own ? 3 : -3, 0});
  bubble->addAnchored(label, Anchor::TopLeft, {0, size.height});
  if (invites) bubble->add(createAnswers(message.speaker), {size.width / 2, 16});
  bubble->setAnchorPoint(own ? Anchor::TopRight : Anchor::TopLeft);
  bubble->setPositionX(own ? 580 : 20);
  return bubble;
}

}  // namespace

ConversationView::ConversationView(StartScene* scene, MailBean& conversation)
    : MailView(scene, kPriority - 2), userId_(conversation.sessionId) {
  playClick();
  // Clearing pendingCount matters for more than the unread mark: the constructor stacks every
  // stored message, and refresh would add those still pending a second time.
  conversation.pendingCount = conversation.newCount = 0;

  addButton(createTextButton("发送", 60, [this] { sureSendEmail(); }), {270, -210});
  addBackButton({190, -210})->setVisible(!scene->getChildByTag(UnionEventHandler::kWindowTag));
  // Players have ids from 0 up, and only they can be invited. The button spans -295 to -195, so
  // the rule beside it is shortened to run from -190 to 300.
  if (userId_ >= 0) {
    const auto establishMasapp = [this] { MyHttpConnection::getInstance()->sendEstablishMasapp(userId_); };
    addButton(createTextButton("邀请师徒", 100, establishMasapp), {-245, -100});
    Social::addRule(*this, fromCenter({55, -100}), {490, 2});
  } else {
    Social::addRule(*this, fromCenter({0, -100}), {590, 2});
  }
  field_ = addField("点击此处输入文字，150字以内", 21, {590, 62}, {0, -155});
  field_->setMaxLength(kMaxCharacters);

  addAnchored(Label::create(Mail::titleOf(conversation), 20, Social::kKhaki), Anchor::Left, fromCenter({-300, 205}));
  Social::addRule(*this, fromCenter({0, 190}), {590, 2});
  bubbles_ = Social::addList(*this, kPriority, {-300, -70, 630, 250}, 0);
  bubbles_->setTag(HomeTag::kConversation);
  // The list has to exist by now, since addBubbles puts its bubbles there and sets the size of the
  // content.
  addBubbles(conversation.messages);
}

void ConversationView::refresh(const MailBean& conversation) {
  MailBean* stored = Mail::findConversation(userId_);
  if (conversation.sessionId != userId_ || !stored) return;
  // Taking the count and zeroing it in one step keeps the next refresh from adding the same
  // messages again.
  const auto pending = static_cast<size_t>(std::exchange(stored->pendingCount, 0));
  // The older bubbles are copied before new ones join them, because only these have to move up.
  const std::vector<Ref<Node>> older = bubbles_->copyChildren();
  const float before = height_;
  const std::span messages(stored->messages);
  // The count is capped because last() must not be asked for more messages than the span holds.
  for (Node* bubble : addBubbles(messages.last(std::min(pending, messages.size())))) {
    bubble->setOpacity(0);
    bubble->runAction(act::fadeIn(0.25F));
  }
  // A new bubble 30 high adds 60, so the older ones rise by 60, which leaves a gap of 30 above it.
  for (Node* bubble : older) bubble->runAction(act::moveBy(0.25F, {0, height_ - before}));
  bubbles_->runAction(act::moveTo(0.25F, bubbles_->getOriPosition()));
}

std::vector<Node*> ConversationView::addBubbles(std::span<const MailSessionBean> messages) {
  std::vector<Node*> added;
  float stacked = 0;
  // Goes from the newest message up. Bubbles 40 and 60 high get their tops at 60 and 150, as each
  // is anchored at its top, and height_ grows by 160.
  for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
    Node* bubble = added.emplace_back(getMalSessionBeanLayer(*message));
    bubbles_->add(bubble, {bubble->getPositionX(), stacked + bubble->getHeight() + 20});
    stacked += bubble->getHeight() + 30;
  }
  height_ += stacked;
  bubbles_->setMapSize({0, height_});
  return added;
}

// Adds no bubble itself: bubbles are made from stored messages alone. Text that is refused stays
// in the field to be corrected.
void ConversationView::sureSendEmail() {
  const std::string text = field_->getText();
  if (text.empty()) return scene_->showTip("内容不能为空", 101);
  if (const auto word = MyGameInfo::getInstance()->constainsFilterCharacter(text)) {
    return MyUtil::addWaringLayer(strf("您的输入包含非法字符 \"%s\"", *word));
  }
  MyHttpConnection::getInstance()->sendSendEmail(userId_, text);
  field_->setText("");
}
