/*
 * Builds a panel of slots above a scrolling grid of unit cards and turns the filled slots into the
 * troops for the next scene. Taps change a slot's card, count or level, and refresh() then redraws
 * labels and locks from that state. Slots point at elements of cards_, and button callbacks hold
 * references into slots_, so neither vector may grow once the constructor has filled it. The start
 * button writes the slots to MyGameInfo, settles the price and switches the scene.
 */
#include "battle/practice/ManoeuvreSelectArmyLayer.h"

#include <algorithm>
#include "battle/TroopTile.h"
#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Notices.h"
#include "framework/effects/Glows.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "shell/TransitonScene.h"

namespace {

constexpr int kSlots = 6;  // the last for premium players only
constexpr int kStep = 10;
// A slot that has been emptied starts over at this level, while one not yet used still has the 10
// from its declaration. fill() caps either at the maximum of the type that moves in.
constexpr int kLevelOfFreedSlot = 25;
constexpr int kColumns = 5;
constexpr Size kCell{180, 220};
constexpr Size kView{kColumns * kCell.width, 380};
// It opens over a practice's result too.
constexpr int kPriority = TouchPriority::Confirm;
constexpr int kListPriority = kPriority - 1;

Sprite* createPortrait(const UnitBean& type) {
  Sprite* portrait = MyUtil::getBpByUnitCardId(type.cardId);
  // The smaller ratio wins, so the whole picture fits in 115 by 80 undistorted: one of 230 by 100
  // gives 0.5 and 0.8, and is drawn at 0.5. The floor of 1 keeps a picture without size from
  // dividing by zero.
  portrait->setScale(std::min(115 / std::max(portrait->getWidth(), 1.F), 80 / std::max(portrait->getHeight(), 1.F)));
  return portrait;
}

Sprite* createCardFace(const UnitBean& type) {
  Sprite* face = Sprite::create("deployCardBack.png");
  const float middle = face->getWidth() / 2;
  face->add(TroopTile::create(type.cardId), {middle, 110})->setScale(1.1F);
  face->add(Label::create(type.name, 18, {218, 165, 32}), {middle, 44});
  for (int star = 0; star < type.rarity; ++star) {
    // Keeps the row centred whatever the rarity: three stars stand at -20, 0 and 20, two at -10
    // and 10.
    const auto offset = static_cast<float>(20 * star - 10 * (type.rarity - 1));
    face->add(Sprite::create("armystar.png"), {middle + offset, 20})->setScale(0.6F);
  }
  return face;
}

}  // namespace

ManoeuvreSelectArmyLayer::ManoeuvreSelectArmyLayer() {
  const auto [width, height] = winSize();
  MyGameInfo::getInstance()->manoeuvreCards.clear();
  add(createBlock({25, 20, 10}, winSize(), 250), winCenter());
  addBorder();

  MyPriorityMenu* menu = add(MyPriorityMenu::create(kPriority), {}, 2);
  menu_ = menu;
  menu->addShield();
  const auto quit = [this] {
    playClick();
    removeFromParent();
  };
  menu->addAnchored(createButton({"quitdeploy.png", "quitdeployp.png"}, quit), Anchor::TopRight,
                    {width - 34, height - 20});
  menu->addAnchored(createAmberButton("演习开始", [this] { toManoeuvreTransitionScence(); }), Anchor::Right,
                    {width - 30, height - 120});
  addSlots();
  addPrice();
  addCards();
  refresh();
}

ManoeuvreSelectArmyLayer::~ManoeuvreSelectArmyLayer() = default;

void ManoeuvreSelectArmyLayer::addSlots() {
  const float height = winSize().height;
  const int usable = MyGameInfo::getInstance()->getVipLevel() > 0 ? kSlots : kSlots - 1;
  for (int k = 1; k <= kSlots; ++k) {
    const Point place{125 * static_cast<float>(k), height - 80};
    add(Sprite::create("budui_kuang.png"), place)->setScale(1.7F);
    // Only usable places get a Slot, so the searches in selectMoCard() can't land on the locked
    // one.
    if (k <= usable) {
      slots_.push_back({.place = place,
                        .levelLabel = add(Label::create("", 22), place - Point{6, 34}, 3),
                        .countLabel = add(Label::create("", 25), place - Point{0, 68})});
      continue;
    }
    add(createTurningGlows(0.4F, 0.4F), place);
    const auto refuse = [this] {
      AdjutantDialog* dialog = MyUtil::getNoVipDialog();
      dialog->getMenu()->setTouchPriority(kListPriority - 1);
      addChild(dialog->makeModal(), 100);
    };
    MenuItem* lock = menu_->add(createGreyingButton("ui/lock.png", refuse), place);
    lock->setScale(0.65F);
    lock->runAction(act::repeatForever(act::sequence({act::scaleTo(1.5F, 0.8F), act::scaleTo(1.5F, 0.65F)})));
  }
}

void ManoeuvreSelectArmyLayer::addPrice() {
  const auto [width, height] = winSize();
  add(createBlock({176, 157, 115}, {width, 2}), {width / 2, height - 175});

  const float y = height - 215;
  const auto write = [&](const std::string& text, float x, Color color = Color::White) {
    addAnchored(Label::create(text, 20, color), Anchor::BottomLeft, {x, y});
  };
  addAnchored(Sprite::create("manoeuvre_select_tip.png"), Anchor::BottomLeft, {80, y});
  const ServerArgs& args = MyGameInfo::getInstance()->args;
  if (args.leaveFreeManoeuvre > 0) {
    write("免费", 520, {0, 255, 125});
    write(strf("(今日剩余%d次)", args.leaveFreeManoeuvre), 564);
  } else {
    write(strf("每次花费%d钻石", args.manoeuvrePrice), 520);
  }
  addAnchored(Label::create("每日免费=vip等级+1", 20), Anchor::BottomRight, {width - 40, y})->setOpacity(110);
}

void ManoeuvreSelectArmyLayer::addCards() {
  const auto& types = MyGameInfo::getInstance()->unitBeans;
  // Rounds up, so a partly filled last row counts: 11 types give 15 / 5 = 3 rows, hence a map 660
  // high, of which 380 show.
  const int rows = (static_cast<int>(types.size()) + kColumns - 1) / kColumns;
  const float height = std::max(kCell.height * static_cast<float>(rows), kView.height);
  list_ = add(TQScrollView::create(kListPriority), {});
  list_->setOriPosition({winCenter().x - kView.width / 2, winSize().height - 235 - kView.height});
  list_->setViewSize(kView);
  list_->setMapSize({kView.width, height});
  // Lowers the map by what doesn't fit, 280 in the case of three rows, so that the list opens at
  // its top row.
  list_->setPositionY(list_->getPositionY() - (height - kView.height));

  for (int j = 0; UnitBean * type : types) {
    // The callback keeps the index and looks the card up on the tap: cards_ is still growing here,
    // and a reference taken now could dangle after a reallocation.
    MyMenuItem* item = MyMenuItem::create(createCardFace(*type), [this, j] { selectMoCard(cards_[j]); });
    const Point cell{j % kColumns, j / kColumns};
    list_->add(item, {kCell.width * cell.x + 88, height - 85 - kCell.height * cell.y});
    Sprite* cover = list_->add(Sprite::create("dialoggray.png"), item->getPosition());
    cover->stretchTo(item->getContentSize());
    cards_.push_back({type, item, cover});
    ++j;
  }
}

void ManoeuvreSelectArmyLayer::addBorder() {
  const auto [width, height] = winSize();
  const auto piece = [this](const char* picture, Point anchor, Point place, bool mirrored = false) {
    Sprite* sprite = addAnchored(Sprite::create(picture), anchor, place);
    sprite->setFlipX(mirrored);
    sprite->setZOrder(1);
    return sprite;
  };
  constexpr float kRim = 14;
  piece("up.png", Anchor::Top, {width / 2, height})->stretchTo({width, kRim});
  piece("down.png", Anchor::Bottom, {width / 2, 0})->stretchTo({width, kRim});
  piece("left.png", Anchor::Left, {0, height / 2})->stretchTo({kRim, height});
  piece("left.png", Anchor::Right, {width, height / 2}, true)->stretchTo({kRim, height});
  piece("left_down_corner.png", Anchor::BottomLeft, {});
  piece("left_down_corner.png", Anchor::BottomRight, {width, 0}, true);
  piece("left_up_corner.png", Anchor::TopLeft, {0, height});
  piece("right_up_corner.png", Anchor::TopRight, {width, height});
}

// Adds ten of the tapped type. A type keeps to one slot: the search is first for the slot that
// points at this very card, then for an empty one, so the argument has to be an element of cards_
// and not a copy.
void ManoeuvreSelectArmyLayer::selectMoCard(const Card& card) {
  auto slot = std::ranges::find(slots_, &card, &Slot::card);
  const bool chosen = slot != slots_.end();
  if (!chosen) slot = std::ranges::find(slots_, nullptr, &Slot::card);
  if (slot == slots_.end()) return;
  // An empty slot has a count of 0, so a type whose limit is 0 is turned away before fill() gives
  // it a slot. With a limit of 30, three taps pass and the fourth is refused.
  if (slot->count >= card.type->manoMaxCount) {
    return MyUtil::addWaringLayer(chosen ? "该兵种派遣数量已达上限" : "在演习中,该兵种的最大可派遣数量已达上限");
  }
  if (!chosen) fill(*slot, card);
  slot->count += kStep;
  fly(card, card.item->getWorldBox().center(), slot->place);
  refresh();
}

// Puts the type into the slot but leaves the count to the caller. The level label and both buttons
// go into the list under the card and scroll with it, while the portrait goes on the slot; all
// four are kept in controls so that cancelMoCard() can remove them together.
void ManoeuvreSelectArmyLayer::fill(Slot& slot, const Card& card) {
  const Point below = card.item->getPosition() - Point{0, 103};
  slot.card = &card;
  // The slot's level carries over unless the new type can't reach it: 25 with a maximum of 20
  // becomes 20.
  slot.level = std::min(slot.level, card.type->getMaxLevel());
  slot.cardLevelLabel = list_->add(Label::create("", 23), below);
  MenuItem* minus = createGreyingButton("addbudui.png", [this, &slot] { sublvMoCard(slot); });
  minus->setRotation(180);
  MenuItem* plus = createGreyingButton("addbudui.png", [this, &slot] { addlvMoCard(slot); });

  MenuItem* item = MenuItem::create([this, &slot] { cancelMoCard(slot); });
  item->setContentSize({105, 100});
  item->add(createPortrait(*card.type), item->getContentSize().center());
  slot.controls = {slot.cardLevelLabel.get(), list_->add(minus, below - Point{47, 0}),
                   list_->add(plus, below + Point{47, 0}), menu_->add(item, slot.place)};
}

void ManoeuvreSelectArmyLayer::cancelMoCard(Slot& slot) {
  slot.count -= kStep;
  // Must precede the clearing below, since it reads the slot's card.
  fly(*slot.card, slot.place, slot.card->item->getWorldBox().center());
  if (slot.count < 1) {
    slot.card = nullptr;
    slot.level = kLevelOfFreedSlot;
    // The exchange empties controls at once, while the old vector holds its references until the
    // loop is over. cardLevelLabel still refers to the removed label, so refresh() writes to it
    // only while the slot has a card.
    for (Node* control : std::exchange(slot.controls, {})) control->removeFromParent();
  }
  refresh();
}

void ManoeuvreSelectArmyLayer::addlvMoCard(Slot& slot) {
  const int highest = slot.card->type->getMaxLevel();
  logDebug("该兵种的最高等级为:%d", highest);
  if (slot.level >= highest) return MyUtil::addWaringLayer("该兵种已达到最高等级");
  ++slot.level;
  refresh();
}

void ManoeuvreSelectArmyLayer::sublvMoCard(Slot& slot) {
  if (slot.level <= 1) return MyUtil::addWaringLayer("演习所使用的兵种不能低于1级");
  --slot.level;
  refresh();
}

void ManoeuvreSelectArmyLayer::fly(const Card& card, Point from, Point to) {
  add(createPortrait(*card.type), from, 3)
      ->runAction(act::sequence({act::moveTo(0.5F, to), TQRemoveFromParentsAction::create()}));
}

void ManoeuvreSelectArmyLayer::refresh() {
  for (const Slot& slot : slots_) {
    slot.countLabel->setString(strf("x%d", slot.count));
    slot.levelLabel->setString(strf("Lv%d", slot.level));
    // An empty slot's figures are only its starting values: they stand back until a troop type fills it.
    for (Label* label : {slot.levelLabel.get(), slot.countLabel.get()}) label->setOpacity(slot.card ? 255 : 80);
    if (slot.card) slot.cardLevelLabel->setString(strf("Lv%d", slot.level));
  }
  const auto holds = [this](const Card* card) { return std::ranges::count(slots_, card, &Slot::card) > 0; };
  for (const Card& card : cards_) {
    // A card stays open while there is an empty slot or it has one of its own. With five slots
    // filled, the five chosen types can still grow, and the rest are disabled under their covers.
    const bool open = holds(nullptr) || holds(&card);
    card.item->setEnabled(open);
    card.cover->setVisible(!open);
  }
}

void ManoeuvreSelectArmyLayer::toManoeuvreTransitionScence() {
  // Set only once the price is settled, so a second tap can't charge again, while a refusal leaves
  // the button usable.
  if (started_) return;
  MyGameInfo& info = *MyGameInfo::getInstance();
  // Rebuilt from the slots at each try; otherwise a try refused for lack of diamonds would leave
  // its troops here and the next would add them twice.
  info.manoeuvreCards.clear();
  for (const Slot& slot : slots_) {
    if (!slot.card) continue;
    CreatorInfoBean* troops = info.manoeuvreCards.emplace_back(CreatorInfoBean::create(slot.card->type->cardId));
    troops->availableCount = slot.count;
    troops->setLevelNoExperience(slot.level);
  }
  if (info.manoeuvreCards.empty()) return MyUtil::addWaringLayer("请选择您[演习]所有使用的兵种");

  // A free turn is used up before diamonds are touched. An empty selection has already returned by
  // now, so it costs nothing.
  if (info.args.leaveFreeManoeuvre > 0) {
    --info.args.leaveFreeManoeuvre;
  } else if (info.getDiamond() < static_cast<float>(info.args.manoeuvrePrice)) {
    return addChild(MyUtil::getNoResourceDialog(this, ResourceType::kDiamond), 100);
  } else {
    info.changeResource(ResourceType::kDiamond, -info.args.manoeuvrePrice);
  }
  started_ = true;
  TransitonScene::switchTo(SceneCode::Manoeuvre);
}
