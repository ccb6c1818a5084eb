/*
 * Builds the dialog that offers a building's next level, or the end of an upgrade that is already
 * running. createUpgradeDialog fills in the level line and the kind's page, adds a countdown while
 * time is left, and then picks one ending: a text at the highest level, or a button with its
 * price. The offer functions hang the button in the shell's menu and set the price line above it.
 * Prices are worked out once, while the dialog is built, and bound into the button callbacks.
 */
#include "base/BuildingKind.h"
#include "base/DefenceStates.h"
#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "base/dialogs/BuildingDialogs.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/rules/BuildingPrices.h"
#include "engine/core/Format.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/timers/TQTimer.h"

namespace {

constexpr float kPriceY = -125;

void addLevelLine(Node& dialog, int level, int maxLevel) {
  constexpr Point kPlace{-204, 32};
  if (level >= maxLevel) {
    dialog.add(KindPage::createLabel("等级max", 24), kPlace);
    return;
  }
  // With a highest level of 10, level 8 reads 8 and 9, level 9 reads 9 and max, and level 10 has
  // already returned above.
  const std::string text =
      level + 1 < maxLevel ? strf("等级 %d     %d", level, level + 1) : strf("等级 %d     max", level);
  const Label* line = dialog.add(KindPage::createLabel(text, 24), kPlace);
  // The arrow stands in the middle of the gap, wherever the digits have left that.
  const float before = KindPage::createLabel(strf("等级 %d", level), 24)->getWidth();
  // Whatever follows the last space is the right-hand part, be it a number or max, so the text
  // must keep ending in a single word.
  const float after = KindPage::createLabel(text.substr(text.rfind(' ') + 1), 24)->getWidth();
  // With before 60, after 12 and a line of 102, the gap is 30 wide and its middle lies (60 - 12) /
  // 2 = 24 right of the line's centre.
  const float gap = line->getWidth() - before - after;
  Sprite* arrow = dialog.add(Sprite::create("updateTipIcon.png"), kPlace + Point{(before - after) / 2, 0});
  // The arrow shrinks to fit a narrow gap but is never enlarged: an arrow of 40 in a gap of 30 is
  // scaled to 0.75.
  arrow->setScale(std::min(1.F, gap / arrow->getWidth()));
}

void addCountdown(Node& dialog, int seconds) {
  Node* row = dialog.add(Label::create("升级时间:", 20, Color::Red), {-228, 0}, 0, BuildingNode::kCountdown);
  TQTimerTTF* timer = row->addAnchored(TQTimerTTF::create(seconds), Anchor::BottomLeft, {0, -30});
  // The timer's parent is the row with the caption, so hiding the parent at zero takes both away
  // together.
  const auto changeUpdateShow = [](CountdownLabel<Label>* label) {
    MyUtil::setColorByTime(label->getTimer(), MyUtil::getUpdateFreeTimeByVipLeve(), label);
    if (label->getTimer() < 1) label->getParent()->setVisible(false);
  };
  timer->setDoTimeDown(changeUpdateShow);
  // Called once by hand, so that the colour is right before the timer has counted at all.
  changeUpdateShow(timer);
}

// Names the first threshold not yet reached, player level before VIP level. A player of level 35
// with VIP 2 is told of Lv50, and one of level 80 with VIP 5 of Vip7. The tests rely on this
// ascending order.
const char* getMaxLevelText(int tag) {
  const int level = MyGameInfo::getInstance()->getLevel();
  const int vip = MyGameInfo::getInstance()->getVipLevel();
  if (MyUtil::isUpdateMaxLevelByVipAndLevel(tag)) {
    if (level < 30) return "已达到当前最大等级\n提升至Lv30可提高该建筑最大等级";
    if (level < 50) return "已达到当前最大等级\n提升至Lv50可提高该建筑最大等级";
    if (level < 80) return "已达到当前最大等级\n提升至Lv80可提高该建筑最大等级";
    if (vip < 4) return "已达到当前最大等级\n提升至Vip4可提高该建筑最大等级";
    if (vip < 7) return "已达到当前最大等级\n提升至Vip7可提高该建筑最大等级";
    if (vip < 9) return "已达到当前最大等级\n提升至Vip9可提高该建筑最大等级";
  }
  return "已达到最大等级";
}

void addButton(Node& dialog, MenuItem* button) { dialog.getChildByTag(DialogTag::kShellMenu)->add(button, {0, -175}); }

MenuItem* createUpgradeButton(MyBuilding& building, void (MyBuilding::*upgrade)(int), int diamonds) {
  return createLetteredButton("updateButtonLabel.png", {222, 222, 222},
                              [run = guarded(&building, upgrade), diamonds] { run(diamonds); });
}

// Holding exactly the price is enough. Otherwise the button stays in view but disabled, and the
// price turns red.
void offerForDiamonds(Node& dialog, MenuItem* button, int price) {
  const bool enough = MyGameInfo::getInstance()->getDiamond() >= static_cast<float>(price);
  button->setEnabled(enough);
  addButton(dialog, button);
  addPriceLine(dialog, kPriceY, ResourceType::kDiamond,
               {enough ? KindPage::createLabel(strf("%d", price), 24)
                       : KindPage::createLabel(strf("%ld(钻石不足)", price), 24, Color::Red)});
}

void offerSpeedUp(Node& dialog, MyBuilding& building, int seconds) {
  // The price follows from the seconds left at this moment; it isn't worked out again while the
  // dialog stays open.
  const int price = BuildingPrices::speedUp(building.getKind().getServerBuilding(), seconds,
                                            MyGameInfo::getInstance()->getVipLevel());
  const auto finish = [run = guarded(&building, &MyBuilding::udpateBuildingByTimeRapid), price] { run(price); };
  offerForDiamonds(dialog, createMetalButton(price == 0 ? "免费加速" : "加 速", finish), price);
}

// Diamonds make up for what is missing.
void offerForResource(Node& dialog, MyBuilding& building, int price) {
  const int type = building.getCostType();
  // With a price of 1000 and 700 in stock, 300 are missing and get converted to diamonds. A stock
  // that covers the price leaves zero or less, and the upgrade is called with 0 diamonds.
  const int missing = price - toWhole(MyGameInfo::getInstance()->getResource(type));
  if (missing <= 0) {
    addButton(dialog, createUpgradeButton(building, &MyBuilding::updateCallBack, 0));
    return addPriceLine(dialog, kPriceY, type, {KindPage::createLabel(strf("%d", price), 24)});
  }
  // Every type but oil is converted as iron, so the caller must let only these two through.
  const int diamonds = type == ResourceType::kOil ? MyUtil::calculateDiamondByBuyingOil(missing)
                                                  : MyUtil::calculateDiamondByBuyingIron(missing);
  addButton(dialog, createUpgradeButton(building, &MyBuilding::updateCallBack, diamonds));
  addPriceLine(dialog, kPriceY, type,
               {KindPage::createLabel(strf("%d", price), 24, Color::Red),
                KindPage::createLabel(strf("(花费%ld钻石补全资源)", diamonds), 24)});
}

}  // namespace

Node* createUpgradeDialog(MyBuilding& building, bool slidesIn) {
  Node* dialog = MyUtil::getUpdateDialog(slidesIn);
  addLevelLine(*dialog, building.getLevel(), building.getMaxLevel());
  KindPage::fill(*dialog, building, KindPage::Type::Upgrade);

  // Null unless the building is in its upgrading state, which leaves the seconds at 0 and the
  // countdown out.
  const auto* upgrading = as<UpdateGradeState>(building.getCurrentState());
  const int secondsLeft = upgrading ? upgrading->getSecondsLeft() : 0;
  if (secondsLeft > 0) addCountdown(*dialog, secondsLeft);

  const int price = building.getUpdateSummary(building.getLevel());
  const int type = building.getCostType();
  // The order of the cases matters. The highest level comes first, as it has no next level to
  // sell, and a running upgrade comes before the cost types, or a second upgrade would be offered
  // on top of it. A cost type that matches no case gets no button.
  if (building.getLevel() >= building.getMaxLevel()) {
    dialog->add(Label::create(getMaxLevelText(building.getTag()), 24, Color{254, 0, 0}), {0, -155});
  } else if (upgrading) {
    offerSpeedUp(*dialog, building, secondsLeft);
  } else if (type == ResourceType::kDiamond) {
    offerForDiamonds(*dialog, createUpgradeButton(building, &MyBuilding::updateCallBackDiamond, price), price);
  } else if (type == ResourceType::kOil || type == ResourceType::kIron) {
    offerForResource(*dialog, building, price);
  }
  return dialog;
}
