/*
 * Builds the calendar of login rewards, a grid of 30 days in six columns and five rows.
 * getRegistration() works out which block of 30 the player is in, fills each cell with its reward,
 * day number and, for days already reached, a stamp, then hands the panel to the caller to be put
 * into the scene. The drop of today's stamp and the celebration are separate actions, matched by
 * their delays alone, so a change to one timing has to be carried over to the other.
 */
#include <algorithm>

#include "data/Sheets.h"
#include "data/records/ShopRecords.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Tips.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TouchPriority.h"
#include "home/CheckIn.h"
#include "home/PrizeViews.h"
#include "home/StartScene.h"
#include "home/social/Pieces.h"

namespace CheckIn {
namespace {

constexpr Size kFrame{711, 539};
constexpr Size kCell{113.3, 98.8};
constexpr int kColumns = 6;
constexpr int kDays = 30;
constexpr int kShopMode = 2;

std::string entry(const std::vector<std::string>& byDay, int index) {
  // A list shorter than the calendar is allowed: days past its end read as empty and show no
  // picture or amount.
  return index < std::ssize(byDay) ? byDay[static_cast<size_t>(index)] : "";
}

void addRules(Node& grid) {
  constexpr Color kColor{71, 64, 55};
  // The rules run midway between cell centres: the first two columns are centred at 71.5 and
  // 184.8, which gives 128. The topmost, at 505, closes the first row from above.
  for (const int x : {128, 241, 354, 467, 580}) Social::addRule(grid, {x, 260}, {2, 490}, kColor);
  for (const int y : {113, 211, 309, 407, 505}) Social::addRule(grid, {kFrame.width / 2, y}, {680, 2}, kColor);
}

void addReward(Node& cell, const std::string& picture, const std::string& amount) {
  if (!picture.empty()) {
    Sprite* prize = cell.add(Social::createNamedPicture(picture), {});
    // Pictures are shrunk towards 80 by 70 but never enlarged; the lottery coin has a fixed scale.
    prize->setScale(picture == "lotteryCoin.png" ? 0.45F : std::min(1.F, Social::meanFit(*prize, {80, 70})));
    Sprite* light = cell.add(createTinted("creatorLight.png"), {}, -1);
    light->setOpacity(150);
    light->setScale(prize->getScale() < 1 ? 0.5F : 0.3F);
  }
  // An amount of -1 stands for something unlocked, so a sign takes the place of the number.
  if (amount == "-1") return Social::addUnlockSign(cell, {}, {0, -35});
  if (!amount.empty()) cell.addAnchored(Label::create(amount, 15), Anchor::BottomRight, {51, -47});
}

void addDayNumber(Node& cell, int day) {
  // The last day of a block, such as 30 or 60, gets a caption as the grand prize in place of a
  // plain number.
  if (day % kDays == 0) {
    cell.addAnchored(Label::create(strf("%d天签到大奖", day), 15), Anchor::Bottom, {0, 27});
    return;
  }
  Node* number = cell.add(Digits::kNumber6.label(day), {-48, 22});
  number->setScale(0.5F);
  number->setColor({135, 134, 122});
}

void addStamp(Node& cell, bool today) {
  Sprite* stamp = cell.add(Sprite::create("stamp.png"), {}, 2);
  stamp->setRotation(-35);
  stamp->setScale(today ? 3 : 0.9F);
  if (!today) return;
  // Today's stamp starts at three times its size and reaches over the neighbouring cells; without
  // the higher order, cells added later would cover it.
  cell.setZOrder(1);
  stamp->setOpacity(0);
  // It lands 0.8 seconds after the start (0.2 + 0.1 + 0.5), and the sound follows the landing.
  stamp->runAction(act::sequence({act::delay(0.2F), act::fadeIn(0.1F), act::easeBackIn(act::scaleTo(0.5F, 0.9F)),
                                  TQPlayAudioEffectAction::create("sfx_rewardBoxDrop.mp3")}));
}

void celebrate(Node& panel) {
  Sprite* star = panel.add(Sprite::create("stampStar.png"), winCenter(), 2);
  star->setOpacity(0);
  star->setScaleY(0.2F);
  Action* flash = act::sequence({act::easeElasticIn(act::scaleTo(0.5F, 15, 1.2F), 2), act::fadeOut(0.25F)});
  // The star waits until the stamp has landed at 0.8 seconds, and the words come 0.3 seconds after
  // the star. Both end fully faded but remain children of the panel.
  star->runAction(act::sequence({act::delay(1.5F), act::spawn({act::fadeIn(0.1F), flash})}));

  Sprite* words = panel.add(Sprite::create("stampAwardPrize.png"), winCenter(), 2);
  words->setOpacity(0);
  words->setScale(2);
  words->runAction(
      act::sequence({act::delay(1.8F), act::fadeIn(0.3F), TQPlayAudioEffectAction::create("sfx_getCheckInfoReward.mp3"),
                     act::delay(1), act::spawn({act::scaleTo(1, 5), act::fadeOut(1)})}));
}

void toDisplayNoQiandaoTip(StartScene* scene, const std::string& text, int mode) {
  const auto toShop = [scene](MenuItem* button) {
    MyUtil::dismiss(button);
    scene->toShopCallBack();
  };
  using enum MyUtil::TipType;
  scene->addChild(MyUtil::getCommonTipDialog(text, toShop, mode == kShopMode ? ToShop : Acknowledge), 2);
}

}  // namespace

Node* getRegistration(StartScene* scene, const RegistrationBeanQRN& calendar) {
  // Loaded first, as the cells below ask for their pictures by name.
  for (const std::string& texture : calendar.textures) MyUtil::addTexture(texture);
  Layer* panel = Layer::create();
  Menu* menu = Social::addTitledFrame(*panel, kFrame, "累计登陆奖励", TouchPriority::Panel);
  if (!calendar.desc.empty()) {
    MenuItem* area = MenuItem::create([scene, text = calendar.desc, mode = calendar.descMode](MenuItem* item) {
      item->setCallback({});
      toDisplayNoQiandaoTip(scene, text, mode);
    });
    // The item has no picture to take a size from, so it is given the whole frame as its touch
    // area.
    menu->add(area, winCenter())->setContentSize(kFrame);
  }

  // A day before the first is as good as none.
  const int day = std::max(calendar.day, 0);
  // Whole blocks of 30 before the current one. Day 30 gives 29 / 30 * 30 = 0 and so index 29; day
  // 31 gives 30 and index 0. Without the - 1, day 30 would open the next block.
  const int daysBefore = std::max(day - 1, 0) / kDays * kDays;
  const int today = day - daysBefore - 1;  // -1 before the first check-in
  // Puts the grid's origin at the frame's lower left corner, from which the cell and rule
  // positions are counted.
  Node* grid = panel->add(Node::create(), winCenter() - kFrame.center());
  addRules(*grid);
  for (int index = 0; index < kDays; ++index) {
    const Point steps{index % kColumns, index / kColumns};
    Node* cell = grid->add(Node::create(), {71.5F + steps.x * kCell.width, 458 - steps.y * kCell.height});
    addReward(*cell, entry(calendar.images, index), entry(calendar.counts, index));
    addDayNumber(*cell, daysBefore + index + 1);
    if (index <= today) addStamp(*cell, index == today);
  }
  if (today >= 0 && !entry(calendar.images, today).empty()) celebrate(*panel);
  growIn(panel);
  return panel;
}

}  // namespace CheckIn
