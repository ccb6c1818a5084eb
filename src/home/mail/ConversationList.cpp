/*
 * Builds the page of conversation rows and keeps it in step with the store in
 * Mail::conversations(). Rows are held newest first, the reverse of the store, and are matched to
 * it by user id alone. Incoming messages arrive through refresh, which updates a row or puts a new
 * one on top. Opening a row swaps the page for a ConversationView, while deleting and blocking
 * both go through removeRow, which changes the store and the rows before the request is sent.
 */
#include "home/mail/ConversationList.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/StartScene.h"
#include "home/mail/ConversationView.h"
#include "home/mail/Conversations.h"
#include "home/mail/FeedbackView.h"
#include "home/mail/PlayerLists.h"
#include "home/social/Pieces.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr float kPitch = 105;
constexpr int kSlideAction = 1;

std::string unreadText(const MailBean& conversation) { return strf("(%d)条新消息", conversation.newCount); }

Sprite* createRowBack(bool unread) {
  Sprite* back = Sprite::create(unread ? "mailBackHighLight.png" : "mailBack.png");
  // Cascading lets the fades of a row reach its icon and labels too.
  back->setCascadeOpacity(true);
  Sprite* icon = back->add(Sprite::create("mailmailIcon (1).png"), {80, 44});
  if (unread) icon->runAction(act::repeatForever(Animate::create(TQUtil::initAction("mailmailIcon", 0.5F))));
  return back;
}

MenuItem* createRowTool(std::string_view icon, MenuCallback onTap) {
  MenuItem* button = createButton(MailView::kLook, std::move(onTap));
  button->add(Sprite::create(icon), button->getContentSize().center());
  return button;
}

// The list holds the button as its child until the fade ends, so the caller may drop its Row at
// once.
void fadeAway(MenuItem& row) {
  row.setEnabled(false);
  row.runAction(act::sequence({act::fadeOut(0.5F), TQRemoveFromParentsAction::create()}));
}

}  // namespace

ConversationList::ConversationList(StartScene* scene) : MailView(scene, TouchPriority::Mail - 1) {
  const std::vector<MailBean>& all = Mail::conversations();
  list_ = Social::addList(*this, kPriority, {-325, -170, 650, 390}, kPitch * static_cast<float>(all.size()));
  // Walking the store backwards puts the newest conversation into rows_[0].
  for (auto conversation = all.rbegin(); conversation != all.rend(); ++conversation) {
    rows_.push_back(getMalBeanButton(*conversation));
    list_->add(rows_.back().button.get(), placeOf(rows_.size() - 1));
  }

  const auto toDisplayContactToGM = [scene] {
    playClick();
    MailFrame::find(scene)->show(make<FeedbackView>(scene));
  };
  // Only sends the request and shows the wait; it opens no page itself.
  const auto toDisplayGagManagerWait = [scene] {
    scene->showWait("正在加载中", 10);
    MyHttpConnection::getInstance()->sendGetAllBlackList();
  };
  const auto toDisplaySendEmail = [scene] { MailFrame::find(scene)->show(make<SearchView>(scene)); };
  addButton(createIconButton("mailGMIcon.png", "联系客服", toDisplayContactToGM), {-225, -210});
  addButton(createIconButton("mailCancelIcon.png", "全部清空", [this] { cancelAllMailSession(); }), {-75, -210});
  addButton(createIconButton("mailGagIcon.png", "黑名单管理", toDisplayGagManagerWait), {75, -210});
  addButton(createIconButton("mailNewIcon.png", "发起会话", toDisplaySendEmail), {225, -210});
}

// A known conversation keeps its place and its background; only its unread text changes, and the
// row shrinks back from 1.2 times its size to draw the eye.
void ConversationList::refresh(const MailBean& conversation) {
  if (const auto row = std::ranges::find(rows_, conversation.sessionId, &Row::userId); row != rows_.end()) {
    row->unread->setString(unreadText(conversation));
    row->button->setScale(1.2F);
    row->button->runAction(act::scaleTo(0.5F, 1));
    return;
  }
  // The content has to grow before placeOf(0) is worked out. When it goes from 420 to 525, the new
  // row lands at 481, and the former first row, at 376, already lies where placeOf(1) puts it, so
  // no old row has to move.
  list_->setMapSize({list_->getMapSize().width, list_->getMapSize().height + kPitch});
  rows_.insert(rows_.begin(), getMalBeanButton(conversation));
  list_->add(rows_.front().button.get(), placeOf(0))->runAction(act::fadeIn(0.25F));
  list_->runAction(act::moveTo(0.25F, Social::topOf(*list_)));
}

ConversationList::Row ConversationList::getMalBeanButton(const MailBean& conversation) {
  // The handlers capture this id and not the bean, which can move or vanish while the row is on
  // screen.
  const int userId = conversation.sessionId;
  const bool isUnread = conversation.newCount > 0;
  Sprite* back = createRowBack(isUnread);
  back->addAnchored(Label::create(Mail::titleOf(conversation), 20), Anchor::Left, {150, 60});
  // The label is made even when nothing is unread, so that refresh has one to fill later.
  Label* unread =
      back->addAnchored(Label::create(isUnread ? unreadText(conversation) : "", 20), Anchor::Left, {150, 30});
  // The game master's id is -1, so that row gets no buttons to delete or block.
  if (userId >= 0) {
    Menu* tools = back->add(MyPriorityMenu::createAtOrigin(kPriority - 10), {});
    tools->add(createRowTool("mailCancelIcon.png", [this, userId] { cancelMailSession(userId); }), {525, 45});
    tools->add(createRowTool("mailGagIcon.png", [this, userId] { sureGag(userId); }), {475, 45});
  }
  return {userId, MyMenuItem::create(back, [this, userId] { toDisplaySessionDetail(userId); }), unread};
}

Point ConversationList::placeOf(size_t index) const {
  return {325, list_->getMapSize().height - 44 - kPitch * static_cast<float>(index)};
}

bool ConversationList::removeRow(int userId) {
  const auto row = std::ranges::find(rows_, userId, &Row::userId);
  if (row == rows_.end()) return false;
  playClick();
  Mail::forgetConversation(userId);
  // This has to come before the erase, which ends the row's hold on its button.
  fadeAway(*row->button);
  rows_.erase(row);
  for (size_t index = 0; index < rows_.size(); ++index) {
    // A row still sliding from an earlier removal drops that move first, or two moves would pull
    // it to different places.
    rows_[index].button->stopActionByTag(kSlideAction);
    rows_[index].button->runAction(act::moveTo(0.5F, placeOf(index)), kSlideAction);
  }
  return true;
}

void ConversationList::toDisplaySessionDetail(int userId) {
  // The lookup is made afresh at the tap; if the conversation is gone, nothing happens.
  if (MailBean* conversation = Mail::findConversation(userId)) {
    MailFrame::find(scene_)->show(make<ConversationView>(scene_, *conversation));
  }
}

void ConversationList::cancelMailSession(int userId) {
  // A second tap during the fade finds no row, so the request goes out once.
  if (removeRow(userId)) MyHttpConnection::getInstance()->senDeleteMail(userId);
}

void ConversationList::sureGag(int userId) {
  if (removeRow(userId)) MyHttpConnection::getInstance()->sendaddBlacklist(userId);
}

void ConversationList::cancelAllMailSession() {
  playClick();
  // Emptying rows_ here makes removeRow return false for the tool buttons of rows that are still
  // fading.
  for (const Row& row : std::exchange(rows_, {})) fadeAway(*row.button);
  for (const MailBean& conversation : std::exchange(Mail::conversations(), {})) {
    MyHttpConnection::getInstance()->senDeleteMail(conversation.sessionId);
  }
}
