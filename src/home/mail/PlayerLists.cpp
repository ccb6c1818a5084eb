/*
 * Builds two mail pages around one kind of player list: a search by nickname whose results open a
 * conversation, and a blacklist whose entries are lifted singly or all together. The search takes
 * two steps: the button sends the text, and the reply comes back through sureEmailBoxSearchName.
 * The blacklist is complete when its page is made; cancelling changes the list on screen at once
 * and then tells the server, without waiting for an answer.
 */
#include "home/mail/PlayerLists.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "home/HomeTags.h"
#include "home/StartScene.h"
#include "home/mail/ConversationView.h"
#include "home/mail/Conversations.h"
#include "home/social/Pieces.h"
#include "net/connection/MyHttpConnection.h"

using Social::fromCenter;

namespace {

constexpr float kPitch = 50;

// A row for each player: the name, and the button that `createAction` makes for that player and row.
TQScrollView* addPlayerList(Node& view, float height, const std::vector<GagBean>& players,
                            const std::function<MenuItem*(const GagBean&, Node* row)>& createAction) {
  // Rows hang from the top of the content, which is at least 315 high: three players need 150 and
  // get 315, seven get 350.
  const float content = std::max(kPitch * static_cast<float>(players.size()), 315.F);
  TQScrollView* list = Social::addList(view, MailView::kPriority, {-325, -155, 650, height}, content);
  float top = content;
  for (const GagBean& player : players) {
    Node* row = list->add(Node::create(), {0, top});
    row->add(Label::create(player.name, 25), {150, -20});
    row->add(MyPriorityMenu::create(MailView::kPriority - 1, {createAction(player, row)}), {500, -20});
    top -= kPitch;
  }
  return list;
}

}  // namespace

SearchView::SearchView(StartScene* scene) : MailView(scene, kPriority) {
  addRuledHeading("发起会话");
  add(createBlock({210, 212, 155}, {200, 34}), fromCenter({0, 145}));
  TextField* field = addField("输入搜索昵称", 25, {190, 32}, {0, 145});
  field->setColor(Color::Black);
  field->setPlaceholderColor({95, 90, 65});

  MenuItem* search = MyMenuItem::create(Sprite::create("searchIcon.png"), [scene, field] {
    scene->showWait("正在搜索昵称", 10);
    MyHttpConnection::getInstance()->sendMailSearchName(field->getText());
  });
  search->setScale(0.65F);
  addButton(search, {150, 145});
  addBackButton({190, -210});
}

void SearchView::sureEmailBoxSearchName(const std::vector<GagBean>& found) {
  playClick();
  // A new search replaces the list of the last one, which would otherwise stay under it. There is
  // none before the first reply.
  if (results_) results_->removeFromParent();
  results_ = addPlayerList(*this, 270, found, [scene = scene_](const GagBean& player, Node*) {
    // The player is captured by value, because `found` belongs to the caller and the tap comes
    // later.
    return createIconButton("mailmailIcon (1).png", "发起会话", [scene, player] {
      MailFrame::find(scene)->show(make<ConversationView>(scene, Mail::beginConversation(player.userId, player.name)));
    });
  });
  results_->setTag(HomeTag::kSearchResults);
}

BlacklistView::BlacklistView(StartScene* scene, const std::vector<GagBean>& blacklist) : MailView(scene, kPriority) {
  playClick();
  addRuledHeading("黑名单管理");
  addButton(createTextButton("全部取消", 100, [this] { cancelTotalGag(); }), {220, -210});
  addBackButton({100, -210});
  list_ = addPlayerList(*this, 315, blacklist, [this](const GagBean& player, Node* row) {
    return createIconButton("mailGagIcon.png", "取消拉黑", [this, row, id = player.userId] { cancelGag(row, id); });
  });
}

void BlacklistView::cancelGag(Node* row, int userId) {
  playClick();
  bool below = false;
  // Closes the gap by sliding the later rows up one pitch. `below` is set after the test, so with
  // children A, B and C, cancelling B moves only C.
  for (Node* other : list_->getChildren()) {
    if (below) other->runAction(act::moveBy(0.5F, {0, kPitch}));
    below = below || other == row;
  }
  // The row goes after the loop, which needs it to find the gap. The id is a copy and outlasts the
  // row's button.
  row->removeFromParent();
  MyHttpConnection::getInstance()->sendRemoveBlacklist(userId);
}

void BlacklistView::cancelTotalGag() {
  playClick();
  list_->removeAllChildren();
  MyHttpConnection::getInstance()->sendRemoveAllBlackList();
}
