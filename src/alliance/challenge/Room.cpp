// The room in which the matched players each choose one troop type and its number.

#include <algorithm>

#include "alliance/UnionDialogs.h"
#include "alliance/challenge/Challenge.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "framework/timers/WidgetTimers.h"
#include "net/connection/MyHttpConnection.h"

namespace UnionChallenge {
namespace {

constexpr UnionDialogs::Group kRoom{"publish/layout_union_challenge_match.ExportJson", 1128, UnionDialogs::kPriority,
                                    9999};
constexpr int kTroopList = 11361;
constexpr int kPerRow = 3;

Action* turnSlowly() { return act::repeatForever(act::rotateBy(50, 360)); }

// The player's choice so far. It lives in the room.
class Choice : public Node {
 public:
  // Sets up the controls of the room's layout and adds three buttons for +1, +10 and +100 at x 40,
  // 95 and 150. The handlers capture this, so the node has to live as long as those buttons.
  explicit Choice(ui::Widget* root) : root_(root), panel_(root->find("panel_bottom_left")) {
    panel_->find("img_flash")->runAction(turnSlowly());
    for (float x = 40; const int step : {1, 10, 100}) {
      auto* button = ui::Button::create();
      button->setName(strf("btn_%d", step));
      button->setPicture("unionCommonSingleButton.png");
      button->setContentSize({50, 50});
      button->setText(strf("+%d", step));
      button->setFontSize(22);
      panel_->add(button, {x, 25});
      x += 55;
      UnionDialogs::onClick(button, [this, step] { countBtnTouchEvent(step); });
    }
    ui::Widget* preview = panel_->find("btn_arms");
    preview->setPosition(preview->getPosition() + Point{0, 15});
    UnionDialogs::onClick(preview, [this] { armyKuangTouchEvent(); });
    ui::Widget* tips = panel_->find("label_tips");
    tips->setPosition({185, 28});
    tips->setActive(true);
    UnionDialogs::onClick(root->find("panel_bottom_right/btn_submit"), [this] { confirmChoiceBtnOnClick(); });
    // With no card chosen yet this blanks the preview's sample content.
    showPreview();
    listTroops();
  }

 private:
  void listTroops() {
    auto* list = root_->find("panel_army")->findByTag<ui::ScrollView>(kTroopList);
    if (!list) return;
    list->clear();
    const ui::Widget* model =
        ui::loadLayout("publish/layout_union_challenge_items.ExportJson")->find("panel_scrollView_item");
    const Size item = model->getContentSize();
    // The free width is shared among the gaps, one more than there are columns: a list 400 wide
    // with items of 100 gets gaps of 25.
    const float gap = (list->getWidth() - kPerRow * item.width) / (kPerRow + 1);
    for (int k = 0; const auto& [cardId, least] : state().filterCreator) {
      const Ref<CreatorInfoBean> card(MyUtil::getCreatorInfoBeanByCardId(cardId));
      // Unknown cards are passed over without raising k, so they leave no hole in the grid.
      if (!card || !card->getCreator()) continue;
      ui::Widget* tile = model->clone();
      tile->setActive(true);
      // With gaps of 25 and items 100 wide, k = 4 lands in the second column of the second row, at
      // left 25 * 2 + 100 = 150.
      tile->setMargin({.left = gap * static_cast<float>(k % kPerRow + 1) + static_cast<float>(k % kPerRow) * item.width,
                       .top = static_cast<float>(k / kPerRow) * item.height + 10});
      list->addChild(tile);
      // Raised before the size is worked out, so k is now the number of tiles and the division
      // rounds up: four tiles make (4 + 2) / 3 = 2 rows.
      ++k;
      // The rows start 10 points down, and the last one ends as far from the foot, so that it scrolls into sight whole.
      list->setInnerSize({list->getWidth(), static_cast<float>((k + kPerRow - 1) / kPerRow) * item.height + 20});
      if (const std::string portrait = MyUtil::getBpByUnitCardIdFileName(cardId); !portrait.empty())
        tile->find("img_army")->setPicture(portrait);
      tile->find("label_name")->setText(card->getCreator()->name);
      tile->find("label_lv")->setText(strf("Lv: %d", card->getLevel()));
      tile->find("label_sum")->setText(strf("%d", card->availableCount));
      ui::Widget* button = tile->find("btn");
      // A troop type can be picked only if the stock covers the room's least number, and never
      // with an empty stock, even where the least is 0.
      const bool enough = card->availableCount > 0 && card->availableCount >= least;
      tile->find("imv_gray")->setVisible(!enough);
      button->setDimmed(!enough);
      button->setTouchable(enough);
      // The handler keeps a counted reference, so the card lives on after this loop.
      UnionDialogs::onClick(button, [this, card] { armyItemOnTouch(card); });
    }
  }

  // A pick starts from the least number that the room allows. Changing the troop type drops the
  // count reached before.
  void armyItemOnTouch(CreatorInfoBean* card) {
    card_ = card;
    count_ = state().filterCreator[card->getCardId()];
    choosing_ = true;
    showPreview();
  }

  // Cut to the card's stock.
  void countBtnTouchEvent(int step) {
    if (!choosing_ || !card_) return;
    // With 120 in stock, 100 and another +100 give 120.
    count_ = std::min(count_ + step, card_->availableCount);
    showPreview();
  }

  // A tap on the preview takes the count back to the least number, the one way to lower it without
  // picking a troop again.
  void armyKuangTouchEvent() {
    if (!choosing_ || !card_) return;
    count_ = state().filterCreator[card_->getCardId()];
    showPreview();
  }

  // Works without a card too: the picture is then hidden and both texts are empty. A card without
  // a portrait still shows its level and count.
  void showPreview() const {
    const ui::Widget* preview = panel_->find("btn_arms");
    const std::string portrait = card_ ? MyUtil::getBpByUnitCardIdFileName(card_->getCardId()) : "";
    preview->find("img_army")->setVisible(!portrait.empty());
    if (!portrait.empty()) preview->find("img_army")->setPicture(portrait);
    preview->find("label_lv")->setText(card_ ? strf("Lv: %d", card_->getLevel()) : "");
    preview->find("label_num")->setText(card_ ? strf("%d", count_) : "");
  }

  // It may be sent again, changed, until the time is up.
  void confirmChoiceBtnOnClick() const {
    // Nothing is sent before a troop is chosen, nor for a count of zero.
    if (!card_ || count_ == 0) return;
    MyHttpConnection::getInstance()->sendSoliderSelect(
        state().room.roomId, MyGameInfo::getInstance()->unionBean.unionId, card_->getCardId(), count_);
  }

  ui::Widget* root_;
  ui::Widget* panel_;
  Ref<CreatorInfoBean> card_;
  int count_ = 0;
  bool choosing_ = false;
};

// The players of one side, spread evenly down their panel.
void addSide(const ui::Widget& root, const char* panel, const CHAPRoomBean::Side& players, bool own) {
  // Also works for an empty side, as the spacing divides by n + 1.
  ui::Widget* side = root.find(panel);
  side->clear();
  const ui::Widget* model = root.find(own ? "btn_item_left" : "btn_item_right");
  const auto n = static_cast<float>(players.size());
  const float h = model->getHeight();
  // In a panel 500 high, three entries of 100 leave gaps of 50, so they start at 50, 200 and 350.
  const float space = (side->getHeight() - n * h) / (n + 1);
  for (int k = 0; const auto& [userId, player] : players) {
    ui::Widget* entry = model->clone();
    entry->setActive(true);
    // setSoldierChoiceInfo finds the player's entry by this tag.
    entry->setTag(userId);
    entry->setMargin({.left = 5, .top = space * static_cast<float>(k + 1) + static_cast<float>(k) * h});
    side->addChild(entry);
    ++k;
    entry->find("label_name")->setText(player.userName);
    entry->find("label_lv")->setText(strf("%d", player.lv));
    // Only the other side shows avatars; an own player's frame gets the picture of the chosen
    // troops instead.
    if (!own) entry->find("img_armyKuang/img_avatar")->setPicture(strf("avatar%d.png", player.userIcon));
  }
}

// Everybody enters, the own side first.
void tellOfEntries(const ui::Widget& root) {
  auto* chat = root.find<ui::ListView>("panel_chat/listView");
  chat->clear();
  for (const CHAPRoomBean::Side* side : {&state().room.matchListA, &state().room.matchListB}) {
    for (const auto& [userId, player] : *side)
      chat->pushItem(ui::Label::create(strf("%s 进入了房间...", player.userName), 18));
  }
}

}  // namespace

void displayChallengeMatch() {
  // Reset even without a home scene, so that the next status reply brings the button back and not
  // the wait layer.
  state().matching = false;
  if (!state().home) return;
  // Comes after the check above, because both calls use the home scene directly.
  dismissWaitLayer();
  displayUnionChallengeButton();

  // A room left from an earlier match is closed first, so that its choice goes with it.
  UnionDialogs::close(kRoom);
  ui::Widget* root = UnionDialogs::open(kRoom);
  ui::Widget* clock = root->find("label_timer_left");
  clock->setText(strf("%d", state().choiceTime));
  // The timer may be null, and then the label keeps the starting number.
  if (TQTimerFunc* timer = TQTimerFunc::create(clock, state().choiceTime, 1, 1, false)) root->add(timer, {})->run();
  addSide(*root, "panel_left", state().room.matchListA, true);
  addSide(*root, "panel_right", state().room.matchListB, false);
  tellOfEntries(*root);
  // As a child of the root the choice shares the life of the buttons that call it.
  root->addChild(make<Choice>(root));
}

// Shows what a player of the own side has chosen; the right panel is not searched. A closed room,
// an unknown user or a card without a portrait changes nothing.
void setSoldierChoiceInfo(int userId, int cardId, int count) {
  const ui::Widget* root = UnionDialogs::find(kRoom);
  const ui::Widget* entry = root ? root->find("panel_left")->findByTag(userId) : nullptr;
  const std::string portrait = MyUtil::getBpByUnitCardIdFileName(cardId);
  if (!entry || portrait.empty()) return;
  entry->find("img_armyKuang/img_army")->setPicture(portrait);
  entry->find("label_num")->setText(strf("%d", count));
}

}  // namespace UnionChallenge
