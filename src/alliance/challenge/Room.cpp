// The room in which the matched players each choose one troop type and its number.

#include <algorithm>

#include "alliance/UnionDialogs.h"
#include "alliance/challenge/Challenge.h"
#include "base/ArmyTile.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "framework/timers/WidgetTimers.h"
#include "net/connection/MyHttpConnection.h"

namespace UnionChallenge {
namespace {

constexpr UnionDialogs::Group kRoom{"publish/layout_union_challenge_match.ExportJson", 1128, -700, 9999};

// The player's choice so far. It lives in the room.
class Choice : public Node {
 public:
  explicit Choice(ui::Widget* root) : root_(root) {
    for (const int step : {1, 10, 100}) {
      UnionDialogs::onClick(root->find(strf("btn_%d", step)), [this, step] { choose(card_, count_ + step); });
    }
    UnionDialogs::onClick(root->find("btn_arms"), [this] { choose(card_, 0); });
    UnionDialogs::onClick(root->find("btn_submit"), [this] { confirmChoiceBtnOnClick(); });
    showTroopSlot(*root->find("btn_arms"), 0, "", 0);

    auto* list = root->find<ui::ListView>("list_troops");
    for (const auto& [cardId, least] : state().filterCreator) {
      const Ref<CreatorInfoBean> card(MyUtil::getCreatorInfoBeanByCardId(cardId));
      if (!card || !card->getCreator()) continue;
      ui::Widget* tile = list->pushItem(createArmyTile(cardId, card->getLevel(), card->availableCount));
      tile->setMargin({.top = 10, .bottom = 30});
      tile->find("lab_name")->setText(card->getCreator()->name);
      ui::Widget* button = tile->find("btn_base_bing");
      const bool enough = card->availableCount >= std::max(least, 1);
      button->setDimmed(!enough);
      if (enough) UnionDialogs::onClick(button, [this, card] { choose(card, 0); });
    }
  }

 private:
  // The count is held between the type's least and the card's stock.
  void choose(CreatorInfoBean* card, int count) {
    if (!card) return;
    card_ = card;
    count_ = std::min(std::max(count, state().filterCreator[card->getCardId()]), card->availableCount);
    showTroopSlot(*root_->find("btn_arms"), card->getCardId(), strf("Lv: %d", card->getLevel()), count_);
  }

  void confirmChoiceBtnOnClick() const {
    if (!card_ || count_ == 0) return;
    MyHttpConnection::getInstance()->sendSoliderSelect(
        state().room.roomId, MyGameInfo::getInstance()->unionBean.unionId, card_->getCardId(), count_);
  }

  ui::Widget* root_;
  Ref<CreatorInfoBean> card_;
  int count_ = 0;
};

void addSide(const ui::Widget& root, const char* panel, const CHAPRoomBean::Side& players, bool own) {
  for (const auto& [userId, player] : players) {
    ui::Widget* entry = root.find<ui::ListView>(panel)->pushItem(root.find("btn_item")->clone());
    entry->setActive(true);
    entry->setTag(userId);
    entry->find("label_name")->setText(player.userName);
    entry->find("label_lv")->setText(strf("%d", player.lv));
    if (!own) entry->find("img_army")->setPicture(strf("avatar%d.png", player.userIcon));
    root.find<ui::ListView>("listView")->pushItem(ui::Label::create(strf("%s 进入了房间...", player.userName), 18));
  }
}

}  // namespace

void displayChallengeMatch() {
  state().matching = false;
  if (!state().home) return;
  dismissWaitLayer();
  displayUnionChallengeButton();

  UnionDialogs::close(kRoom);
  ui::Widget* root = UnionDialogs::open(kRoom);
  ui::Widget* clock = root->find("label_timer_left");
  clock->setText(strf("%d", state().choiceTime));
  if (TQTimerFunc* timer = TQTimerFunc::create(clock, state().choiceTime, 1, 1, false)) root->add(timer, {})->run();
  addSide(*root, "panel_left", state().room.matchListA, true);
  addSide(*root, "panel_right", state().room.matchListB, false);
  root->addChild(make<Choice>(root));
}

void setSoldierChoiceInfo(int userId, int cardId, int count) {
  const ui::Widget* root = UnionDialogs::find(kRoom);
  const ui::Widget* entry = root ? root->find("panel_left")->findByTag(userId) : nullptr;
  const std::string portrait = MyUtil::getBpByUnitCardIdFileName(cardId);
  if (!entry || portrait.empty()) return;
  entry->find("img_army")->setPicture(portrait);
  entry->find("label_num")->setText(strf("%d", count));
}

}  // namespace UnionChallenge
