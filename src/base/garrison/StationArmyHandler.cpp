/*
 * Shows the garrison panel of a building and moves troops, one per tap, between the player's stock
 * and the building's slots. displayStationArmyLayer builds the panel and binds the taps; the
 * handlers check their conditions, change the local data, notify the server and call
 * displayStationArmyLayer again to redraw everything. They don't wait for an answer before
 * redrawing. The troops belong to the single building, while the unlocked slots are recorded in
 * the player's data under the building's tag.
 */
#include "base/StationArmyHandler.h"

#include <algorithm>

#include "alliance/UnionDialogs.h"
#include "base/ArmyTile.h"
#include "base/MyBuilding.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "framework/dialogs/Icons.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/LumetNative.h"

namespace StationArmyHandler {
namespace {

constexpr UnionDialogs::Group kPanel{"publish/layout_station.ExportJson", 1300, -523, 10};
// The card ids that the troop list offers; other cards of the player are passed over.
constexpr int kInfantry[] = {11, 15, 17, 18};
// Multiplied by the slot's index counted from 0, so the second slot costs 500 and the fourth 1500.
constexpr int kPricePerIndex = 500;

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

// Points into the player's own list, so a change made through it is a change to the player's
// record. Null if the tag has no record.
StationUnlockBean* getStationUnlockInfoByBuildingTag(int tag) {
  const auto record = std::ranges::find(player().stationUnlocks, tag, &StationUnlockBean::buildingTag);
  return record == player().stationUnlocks.end() ? nullptr : &*record;
}

void warn(std::string_view text) {
  auto* dialog = AdjutantDialog::create(TouchPriority::Tip);
  dialog->say(text);
  dialog->addCloseButton(kAcknowledgeLook);
  runningScene()->addChild(dialog->makeModal()->popIn(), 100);
}

// The slot that holds the type already, or else the first that is open and empty.
StationArmyBean* findSlotFor(StationArmy& garrison, const StationUnlockBean& unlocks, int cardId) {
  // An empty slot is only remembered, and the search goes on, because a later slot may hold the
  // type. With slot 0 empty and slot 1 holding the card, slot 1 is returned; stopping early would
  // spread one type over two slots. Null means that neither was found.
  StationArmyBean* empty = nullptr;
  for (int i = 0; i < garrison.maxStationTypeCount; ++i) {
    StationArmyBean& slot = garrison.slots[i];
    if (!unlocks.getUnlockByIndex(i)) continue;
    if (slot.count > 0 && slot.cardId == cardId) return &slot;
    if (slot.count <= 0 && !empty) empty = &slot;
  }
  return empty;
}

// Stations one troop of the card. Every check comes before the first change, so a refusal leaves
// stock, garrison and server as they were.
void addArmyToStation(MyBuilding& building, int cardId) {
  const CreatorInfoBean* card = MyUtil::getCreatorInfoBeanByCardId(cardId);
  const StationUnlockBean* unlocks = getStationUnlockInfoByBuildingTag(building.getTag());
  if (!card || !unlocks) return;
  if (card->availableCount <= 0) return warn("副官：\n\t\t指挥官,该兵种为个数为0,请选择其他兵种。");

  StationArmy& garrison = *building.getStationArmy();
  StationArmyBean* slot = findSlotFor(garrison, *unlocks, cardId);
  if (!slot) {
    // With no slot to be had, the player hears either that the limit of types is reached, if all
    // slots are unlocked, or that unlocking another would help.
    return warn(std::ranges::all_of(unlocks->slots, &StationUnlockUnit::unlock)
                    ? "副官：\n\t\t指挥官,该建筑超过最大的驻兵类型了。"
                    : "副官：\n\t\t指挥官,请解锁更多的驻兵格子。");
  }
  // A slot in use only grows. The count of types rises only when an empty slot takes a new one.
  if (slot->count > 0) {
    ++slot->count;
  } else {
    slot->initArmyBean(*card);
    ++garrison.currentStationTypeCount;
  }
  MyUtil::delArmyCountByBeanId(cardId);
  MyHttpConnection::getInstance()->sendAddOrDelStationArmy(building.getId(), cardId, true);
  displayStationArmyLayer(&building);
}

// Returns one troop from the slot to the stock. The index must belong to a slot that is in use.
void delStationArmyByBean(MyBuilding& building, int index) {
  StationArmy& garrison = *building.getStationArmy();
  StationArmyBean& slot = garrison.slots[index];
  // The server and the stock are told first, because clearing the slot below wipes the card id
  // that both calls need.
  MyHttpConnection::getInstance()->sendAddOrDelStationArmy(building.getId(), slot.cardId, false);
  MyUtil::addArmyCountByBeanId(slot.cardId);
  if (--slot.count <= 0) {
    // The slots behind don't move up. The gap stays until findSlotFor gives it to the next new
    // type.
    slot = {};
    garrison.currentStationTypeCount = std::max(garrison.currentStationTypeCount - 1, 0);
  }
  displayStationArmyLayer(&building);
}

// Runs once the player has confirmed. Diamonds are checked here and not when the dialog opens, and
// the test for an open slot stands before the charge, so that a slot already unlocked isn't paid
// for again.
void sureToCost(MyBuilding& building, int index) {
  const int price = index * kPricePerIndex;
  StationUnlockBean* unlocks = getStationUnlockInfoByBuildingTag(building.getTag());
  if (player().getDiamond() < static_cast<float>(price)) return warn("副官:\n\t\t指挥官:钻石不够，请到商城购买");
  if (!unlocks || unlocks->getUnlockByIndex(index)) return warn("副官:\n\t\t指挥官:驻兵格子已全开启");
  Audio::playEffect("sounds/sfx_updateBuilding.mp3");
  player().changeResource(ResourceType::kDiamond, -price);
  unlocks->setUnlockByIndex(index, true);
  // Sent with the tag and not the building's id, as the unlock is recorded by tag.
  MyHttpConnection::getInstance()->sendUnLockStationArmyUnit(building.getTag(), index);
  displayStationArmyLayer(&building);
}

// Slots open from left to right, so the one before must be open already. That answer was taken
// when the panel was drawn.
void unLockStationArmyUnit(MyBuilding& building, int index, bool previousIsOpen) {
  if (!previousIsOpen) return warn("副官：\n\t\t指挥官,请从左至右依次解锁。");
  auto* dialog = AdjutantDialog::create(TouchPriority::Tip);
  dialog->addLabel(Label::create("解锁驻兵格子", 35, DialogColor::kText), {100, 80});
  dialog->addLabel(Label::create("花费：", 30, DialogColor::kText), {15, 0});
  dialog->add(MyUtil::getResourceIcon(ResourceType::kDiamond), winCenter() + Point{80, 0})->setScale(0.9F);
  dialog->addAnchored(Digits::kNumber6.label(index * kPricePerIndex), Anchor::Left, winCenter() + Point{115, 0})
      ->setColor({231, 219, 138});
  dialog->addCloseCross();
  // The building is held weakly, as it may be gone by the time the player confirms; the button
  // then merely closes the dialog.
  dialog->addButton(kConfirmLook, {100, -100}, [site = Weak<MyBuilding>(&building), index](MenuItem* button) {
    MyUtil::dismiss(button);
    if (site) sureToCost(*site, index);
  });
  runningScene()->addChild(dialog->makeModal(), 100);
}

void toShowStationHelp() {
  LumetNative::openWebView(LumetNative::activityPage("/activity-1745/htmls/jianzhu/buildingStation.html"), "驻兵攻略");
}

}  // namespace

// Also the redraw after each change. The building must not be null; without an unlock record or a
// garrison the panel isn't opened, and one already open stays.
void displayStationArmyLayer(MyBuilding* building) {
  const StationUnlockBean* unlocks = getStationUnlockInfoByBuildingTag(building->getTag());
  if (!unlocks || !building->getStationArmy()) return logDebug("get unlockInfoBean is NULL");
  // Closed before it is opened anew, so that a redraw replaces the panel and its old tap handlers.
  UnionDialogs::close(kPanel);
  ui::Widget* root = UnionDialogs::open(kPanel);
  UnionDialogs::onClick(root->find("btnHelp"), toShowStationHelp);

  const StationArmy& garrison = *building->getStationArmy();
  for (int index = 0; index < kGarrisonSlots; ++index) {
    const StationArmyBean& slot = garrison.slots[index];
    const bool open = unlocks->getUnlockByIndex(index);
    // The layout numbers its containers from 1, the slots count from 0.
    ui::Widget* container = root->find(strf("btnStationContainer%d", index + 1));
    container->setActive(index < garrison.maxStationTypeCount);
    container->find("ivLock")->setVisible(!open);
    showTroopSlot(*container, slot.cardId, strf("Lv:%d", slot.level), open ? slot.count : 0);
    if (!open) {
      // The first slot has none before it and counts as having an open neighbour.
      const bool previousIsOpen = index == 0 || unlocks->getUnlockByIndex(index - 1);
      container->onTap(guarded(building, [=] { unLockStationArmyUnit(*building, index, previousIsOpen); }));
    } else if (slot.count > 0) {
      // An open slot that is empty gets no handler here, as there is nothing to take out.
      container->onTap(guarded(building, [=] { delStationArmyByBean(*building, index); }));
    }
  }

  auto* list = root->find<ui::ScrollView>("scroll_view");
  const ui::Widget* model =
      ui::loadLayout("publish/layout_union_challenge_items.ExportJson")->find("panel_scrollView_item");
  // Each tile with its gaps.
  const Size item{model->getWidth() + 30, model->getHeight() + 20};
  // Five tiles to a row, rounded up: 10 cards make 2 rows, 11 make 3.
  const auto rows = static_cast<float>((player().creatorInfoBeans.size() + 4) / 5);
  list->setInnerSize({list->getWidth(), item.height * rows});
  for (int k = 0; const CreatorInfoBean* card : player().creatorInfoBeans) {
    const int cardId = card->getCardId();
    // Skipping leaves k alone, so passed-over cards leave no holes in the grid.
    if (std::ranges::count(kInfantry, cardId) == 0 || !card->getCreator()) continue;
    ui::Widget* tile = model->clone();
    tile->setActive(true);
    // Heights count up from the foot of the list, so rows are subtracted from its top. Tile k = 7
    // stands in column 2 of row 1, two tile heights below the top.
    list->add(tile, {static_cast<float>(k % 5) * item.width + 100,
                     list->getInnerSize().height - static_cast<float>(k / 5 + 1) * item.height});
    ++k;
    const std::string portrait = MyUtil::getBpByUnitCardIdFileName(cardId);
    if (!portrait.empty()) tile->find("btn/img_army")->setPicture(portrait);
    tile->find("label_name")->setText(card->getCreator()->name);
    tile->find("label_lv")->setText(strf("Lv%d", card->getLevel()));
    tile->find("label_sum")->setText(strf("x%d", card->availableCount));
    // A type that has run out is dimmed but can still be tapped; addArmyToStation then explains
    // why nothing is added.
    if (card->availableCount <= 0) {
      for (const char* part : {"btn/img_army", "label_name", "label_lv", "label_sum"})
        tile->find(part)->setOpacity(130);
    }
    UnionDialogs::onClick(tile->find("btn"), guarded(building, [=] { addArmyToStation(*building, cardId); }));
  }
}

}  // namespace StationArmyHandler
