/*
 * Runs the panel on which a player picks troops to reinforce an ally. reinforceToOthers opens the
 * layout and hangs a Consignment node in it, which keeps its own copy of the request and up to
 * five lots of troops. Tapping an army tile adds one troop to a lot and tapping a container takes
 * one back; both go through move, which adjusts the counts and redraws. Until the confirm button
 * is pressed only provisional counts change; then they are written to the player state and sent to
 * the server.
 */
#include "alliance/reinforce/SendPanel.h"

#include <algorithm>

#include "alliance/ReinforceEventHandler.h"
#include "alliance/UnionDialogs.h"
#include "base/ArmyTile.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Sounds.h"
#include "net/connection/MyHttpConnection.h"

namespace ReinforceEventHandler {
namespace {

constexpr UnionDialogs::Group kPanel{"publish/layout_share.ExportJson", 8888100, -3003, 100};
constexpr int kContainers = 5;
constexpr float kTilePitch = 125;

// The choice so far. It lives in the panel that it fills.
class Consignment : public Node {
 public:
  Consignment(ui::Widget* root, ReinforceRequestBean request) : root_(root), request_(std::move(request)) {
    // Planning starts from what the ally already holds, so the bar and the capacity checks cover
    // old and new troops together.
    request_.plannedCapacity = request_.usedCapacity;
    root->find("lbReinforceTip")->setText(strf("援助[%s]:", request_.nickname));
    for (int i = 0; i < kContainers; ++i)
      UnionDialogs::onClick(container(i), [this, i] { goCancelReinforce(lots_[i]); });
    UnionDialogs::onClick(root->find("btn_sure"), [this] { goSureReinforcing(); });
    addTiles();
    refresh();
  }

 private:
  struct Lot {
    Ref<CreatorInfoBean> card;  // null: the container is empty
    int count = 0;
  };

  ui::Widget* container(int index) const { return root_->find(strf("btnReinforcedContainer%d", index + 1)); }

  void addTiles() {
    cards_ = MyGameInfo::getInstance()->creatorInfoBeans;
    // Cards without a creator go first, because the code below uses getCreator() without a null
    // test.
    std::erase_if(cards_, [](const CreatorInfoBean* card) { return !card->getCreator(); });
    auto* list = root_->find<ui::ScrollView>("scroll_view");
    // Two rows, the upper one filled first: 7 cards give 4 per row and an inner width of 4 * 125 +
    // 45 = 545. The minimum of 1 keeps a positive width when there are no cards.
    const int perRow = std::max(static_cast<int>(cards_.size() + 1) / 2, 1);
    list->setInnerSize({static_cast<float>(perRow) * kTilePitch + 45, 0});
    for (int i = 0; CreatorInfoBean * card : cards_) {
      // Restarts the provisional count on each opening, which drops picks left over from a panel
      // closed without confirming.
      card->availableReinforcingCount = card->availableCount;
      ui::Widget* tile = createArmyTile(card->getCardId(), card->getLevel(), 0);
      list->add(tile, {static_cast<float>(i % perRow) * kTilePitch + 10, i < perRow ? 160.F : 40.F});
      tile->find("lab_name")->setText(card->getCreator()->name);
      tile->find("ivArmyUnlockFlag")->setVisible(card->getExperience() == 0);
      tile->find("btn_base_bing")->onTap([this, card] { goDeployReinforcedArmy(card); });
      ++i;
    }
  }

  // Prefers the lot that already holds the card, so a card never occupies two lots, and otherwise
  // takes the first empty one. With lots A, empty, B, a tap on B gives the third and a tap on C
  // the second. Null means that five other cards hold the lots.
  Lot* findAvailableContainer(const CreatorInfoBean* card) {
    auto lot = std::ranges::find_if(lots_, [card](const Lot& held) { return held.card.get() == card; });
    if (lot == lots_.end()) lot = std::ranges::find(lots_, 0, &Lot::count);
    return lot == lots_.end() ? nullptr : &*lot;
  }

  void goDeployReinforcedArmy(CreatorInfoBean* card) {
    if (request_.plannedCapacity >= request_.capacity) return MyUtil::addWaringLayer("该援助请求的容量已满!");
    if (card->getExperience() == 0) return UnionDialogs::refuse("您还未解锁该部队,不能作为援军派遣！");
    if (card->availableReinforcingCount <= 0) return UnionDialogs::refuse("该部队剩余量不足");
    Lot* lot = findAvailableContainer(card);
    if (!lot) return;
    // The ally may have room left but not enough for this troop: 18 planned plus 5 exceeds 20, so
    // the figures flash and nothing is added.
    if (request_.plannedCapacity + card->getCreator()->reinforceCapacity > request_.capacity) {
      root_->find("panel_progress/label_num")
          ->runAction(act::sequence(
              {act::tintTo(0.3F, Color::Red), act::tintTo(0.3F, Color::Gray), act::tintTo(1, Color::White)}));
      return UnionDialogs::refuse("对方容量不足或者是该部队占用的容量过大!");
    }
    playClick();
    // The card must be set before move, which reads it through the lot.
    lot->card = card;
    move(*lot, 1);
  }

  void goCancelReinforce(Lot& lot) {
    if (lot.card) move(lot, -1);
  }

  // Keeps two sums true: a card's provisional count plus its lot equals availableCount, and
  // plannedCapacity equals the used capacity plus that of all lots. With a troop of capacity 3,
  // adding one turns 10 into 13 and removing it gives 10 again.
  void move(Lot& lot, int troops) {
    lot.count += troops;
    lot.card->availableReinforcingCount -= troops;
    request_.plannedCapacity += troops * lot.card->getCreator()->reinforceCapacity;
    // Emptying the lot releases the card, so this has to follow the lines that use it. It also
    // keeps a count of 0 equivalent to a null card.
    if (lot.count == 0) lot = {};
    refresh();
  }

  void refresh() const {
    showFill(*root_, request_.plannedCapacity, request_.capacity);
    for (const CreatorInfoBean* card : cards_) {
      // Tiles are looked up by card id, so the tile from createArmyTile has to carry that id as
      // its tag.
      ui::Widget* tile = root_->find("scroll_view")->findByTag(card->getCardId());
      setArmyTileCount(*tile, card->availableReinforcingCount);
      tile->find("btn_base_bing")->setDimmed(card->getExperience() == 0 || card->availableReinforcingCount <= 0);
    }
    for (int i = 0; const auto& [card, count] : lots_) {
      showTroopSlot(*container(i++), card ? card->getCardId() : 0, strf("Lv%d", card ? card->getLevel() : 0), count);
    }
  }

  void goSureReinforcing() {
    std::vector<int> ids;
    std::vector<int> counts;
    for (const auto& [card, count] : lots_) {
      if (!card) continue;
      ids.push_back(card->getCardId());
      counts.push_back(count);
      // Here the provisional count becomes the real one, only for cards that were picked.
      card->availableCount = card->availableReinforcingCount;
    }
    if (ids.empty()) return MyUtil::addWaringLayer("请选择您要援助的部队!");
    // request_ is a copy, so the entry in the player state is found by user id and updated before
    // the list is refreshed.
    for (ReinforceRequestBean& request : MyGameInfo::getInstance()->reinforceRequests) {
      if (request.userId == request_.userId) request.usedCapacity = request_.plannedCapacity;
    }
    MyHttpConnection::getInstance()->sendGoReinforcingArmy(ids, counts, request_.userId);
    refreshReinforceList();
    // Closing comes last, since this node is a child of the panel and its members are still needed
    // above.
    UnionDialogs::close(kPanel);
  }

  ui::Widget* root_;
  ReinforceRequestBean request_;
  std::vector<Ref<CreatorInfoBean>> cards_;
  std::array<Lot, kContainers> lots_;
};

}  // namespace

void reinforceToOthers(const ReinforceRequestBean& request) {
  UnionDialogs::close(kPanel);
  ui::Widget* root = UnionDialogs::open(kPanel);
  root->addChild(make<Consignment>(root, request));
}

// Works in 64 bits so that used * 100 cannot overflow. 30 of 40 gives 75 percent; 45 of 40 stops
// the bar at 100 while the label still reads 45/40. A capacity of 0 or less leaves the bar empty.
void showFill(const ui::Widget& layout, int used, int capacity) {
  const auto percent = capacity > 0 ? std::clamp<int64_t>(int64_t{used} * 100 / capacity, 0, 100) : 0;
  layout.find<ui::LoadingBar>("panel_progress/progressbar")->setPercent(static_cast<int>(percent));
  layout.find("panel_progress/label_num")->setText(strf("%d/%d", used, capacity));
}

}  // namespace ReinforceEventHandler
