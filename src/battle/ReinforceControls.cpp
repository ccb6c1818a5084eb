/*
 * Builds the request button, the deploy buttons of a battle and the list in the troop panel; both
 * tables are filled from the player's reinforceArmies. In a battle each army becomes a card with a
 * button, a tap marks one and hands it to onPicked, and a deployment lowers the card's count and
 * the army's together. The panel's list is a snapshot taken on creation and doesn't follow later
 * changes. Both tables hold reinforceWindowLocked while they are dragged.
 */
#include "battle/ReinforceControls.h"

#include "alliance/ReinforceEventHandler.h"
#include "battle/MyDeployButton.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/TouchPriority.h"

namespace ReinforceControls {
namespace {

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

// Deploying from it uses the received army up.
class ReinforceArmyCreatorInfoBean : public CreatorInfoBean {
 public:
  explicit ReinforceArmyCreatorInfoBean(const ReinforceBean& army) : CreatorInfoBean(army.unitCardId) {
    setCreator(player().findUnitBean(army.unitCardId));
    // The level is that of the received army, whatever level the player's own unit has.
    setLevelNoExperience(army.level);
    availableCount = army.count;
  }

  bool isReinforcement() const override { return true; }

  // Carries the deployment over to reinforceArmies, so that a later reload starts from what is
  // left. Card and level together identify the army: with card 5 held as four of level 3 and two
  // of level 7, deploying one of level 3 leaves three and two. Only the first match pays, and an
  // army that reaches 0 stays in the list.
  void countDecrease() override {
    CreatorInfoBean::countDecrease();
    for (ReinforceBean& army : player().reinforceArmies) {
      if (army.unitCardId != getCardId() || army.level != getLevel()) continue;
      --army.count;
      return;
    }
  }
};

// While it is dragged, a finger that ends on the request button must not open the dialog.
class ArmyTable : public TableView {
 public:
  ArmyTable(Size size, ScrollDirection direction, Source source, int priority)
      : TableView(size, direction, std::move(source)) {
    setTouchPriority(priority);
    onScroll([](TableView* table) { player().reinforceWindowLocked = table->isDragging(); });
  }

  // A table that leaves in mid-drag may get no further scroll call, and the lock would stay set.
  void onExit() override {
    player().reinforceWindowLocked = false;
    TableView::onExit();
  }
};

// The armies as deploy buttons. The buttons outlive the cells that show them, as they keep the battle's counts.
class ReinforceArmy4BattleSceneTableViewLayer : public Node {
 public:
  explicit ReinforceArmy4BattleSceneTableViewLayer(OnPicked onPicked) : onPicked_(std::move(onPicked)) {
    const auto fill = [this](TableViewCell& cell, int index) {
      // The button may still hang in the cell that showed it before, and a node has only one
      // parent.
      buttons_[index]->removeFromParent();
      cell.addAnchored(buttons_[index].get(), Anchor::BottomLeft, {4, 24})->setScale(0.72F);
    };
    const TableView::Source source{[this] { return static_cast<int>(buttons_.size()); }, {85, 100}, fill};
    table_ = add(make<ArmyTable>(Size{270, 100}, ScrollDirection::Horizontal, source, TouchPriority::Popup), {});
    table_->onCellTouched([this](TableViewCell* cell) { pick(cell->getIndex()); });
    // Comes last, as it needs table_ and its source in place.
    reloadDataSource();
  }

  // Makes new cards and buttons from reinforceArmies. The selection is kept by position and marked
  // again without a call to onPicked, so whoever holds the old button doesn't learn of the new one
  // from here.
  void reloadDataSource() {
    // The map may still hold one of the old buttons, which must not deploy the same troops again.
    for (const MyDeployButton* button : buttons_) button->getCard().availableCount = 0;
    buttons_.clear();
    for (const ReinforceBean& army : player().reinforceArmies) {
      MyDeployButton* button = MyDeployButton::getDeployButton(make<ReinforceArmyCreatorInfoBean>(army), {});
      // An army without a button is skipped, so indexes count buttons and may differ from
      // positions in reinforceArmies.
      if (button) buttons_.emplace_back(button);
    }
    table_->reloadData();
    // The new list may be shorter than the old one, and -1 means that nothing has been picked yet.
    if (selectedIndex_ >= 0 && selectedIndex_ < std::ssize(buttons_)) buttons_[selectedIndex_]->selected();
  }

 private:
  void pick(int index) {
    selectedIndex_ = index;
    for (MyDeployButton* button : buttons_) button->unselected();
    buttons_[index]->selected();
    onPicked_(buttons_[index]);
  }

  OnPicked onPicked_;
  Ref<TableView> table_;
  std::vector<Ref<MyDeployButton>> buttons_;
  int selectedIndex_ = -1;
};

void fillPanelCell(TableViewCell& cell, const ReinforceBean& army) {
  cell.addAnchored(Sprite::create("reinforceBgBorder.png"), Anchor::BottomLeft, {})->setScale(0.8F);
  Sprite* portrait = cell.add(MyUtil::getBpByUnitCardId(army.unitCardId), {58, 56});
  // Fits the portrait into 105 by 80 and keeps its proportions: 210 by 100 gives min(0.5, 0.8) =
  // 0.5.
  portrait->setScale(std::min(105 / std::max(portrait->getWidth(), 1.F), 80 / std::max(portrait->getHeight(), 1.F)));
  cell.add(Label::create(strf("Lv%d", army.level), 20), {30, 95})->setOpacity(220);
  cell.add(Label::create(strf("x%d", army.count), 20), {90, 20})->setOpacity(220);
}

}  // namespace

MenuItem* createRequestButton() {
  MenuItem* button = createGreyingButton("deployArmyAddReinforce.png", ReinforceEventHandler::processReinforceRequest);
  button->add(Sprite::create("refineforeAdd.png"), button->getContentSize().center(), 2)->setScale(0.8F);
  return button;
}

Node* createBattleTable(OnPicked onPicked) {
  return make<ReinforceArmy4BattleSceneTableViewLayer>(std::move(onPicked));
}

// Any other kind of node is left as it is.
void reloadBattleTable(Node& table) {
  if (auto* layer = as<ReinforceArmy4BattleSceneTableViewLayer>(&table)) layer->reloadDataSource();
}

Node* createPanelTable() {
  player().reinforceListLocked = false;
  // The source keeps copies, so the count and the cells agree even if the player's list changes
  // while the table is up.
  const std::vector<ReinforceBean> armies = player().reinforceArmies;
  const TableView::Source source{[count = static_cast<int>(armies.size())] { return count; },
                                 {130, 130},
                                 [armies](TableViewCell& cell, int index) { fillPanelCell(cell, armies[index]); }};
  auto* table = make<ArmyTable>(Size{130, 230}, ScrollDirection::Vertical, source, TouchPriority::Result);
  table->reloadData();
  return table;
}

}  // namespace ReinforceControls
