/*
 * Shows the player's cards in a scrolling grid below a row of places, and moves the chosen ones
 * between the two. The constructor preselects the first cards; after that choose() and
 * cancelCard() keep three things in step: a used place in slotUsed_, an entry in selectedCards_
 * and a disabled, covered grid card. The start and quit buttons both end in close(), which writes
 * the choice back as the order of MyGameInfo's cards, so quitting keeps it too.
 */
#include "battle/select/TroopPanel.h"

#include <algorithm>
#include "battle/ReinforceControls.h"
#include "battle/TroopTile.h"
#include "data/MyGameInfo.h"
#include "data/records/UnitBean.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Notices.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"

namespace {

constexpr int kCoverTag = 22;
constexpr int kColumns = 3;
constexpr int kCardPitch = 180;
constexpr float kFlightSeconds = 0.2F;

// The panel hangs on the window's right edge.
Point fromRight(float x, float y) { return {winSize().width - x, y}; }

// Places 0 to 4 stand 118 apart, from 720 down to 248 off the right edge; the sixth breaks the
// step and stands at 90, where addSixthPlace() draws its frame.
Point placeInRow(int slot) {
  return fromRight(slot == TroopPanel::kPlaces - 1 ? 90 : 720 - 118 * static_cast<float>(slot), 522);
}

// Middle of a square as wide as the card at the card's top, raised by 5: a card of 160 by 200
// gives 80 and 125.
Point portraitCentre(const Node& card) { return {card.getWidth() / 2, card.getHeight() - card.getWidth() / 2 + 5}; }

Sprite* createCardFace(const CreatorInfoBean& card) {
  Sprite* face = Sprite::create("deployCardBack.png");
  Sprite* tile = face->add(TroopTile::createWithLevel(card.getCardId(), card.getLevel()), portraitCentre(*face));
  tile->setScale(1.1F);
  tile->add(Label::create(card.getCreator()->name, 18, {218, 165, 32}), {tile->getWidth() / 2, -10});

  const int stars = card.getCreator()->rarity;
  for (int star = 0; star < stars; ++star) {
    const float x = face->getWidth() / 2 + 23 * (static_cast<float>(star) - static_cast<float>(stars - 1) / 2);
    face->add(Sprite::create("armystar.png"), {x, 13})->setScale(0.75F);
  }
  return face;
}

}  // namespace

TroopPanel::TroopPanel(Callback onStart, Callback onChoice, Form form)
    : onChoice_(std::move(onChoice)),
      form_(form),
      maxTroopKinds_(form == Form::Full && MyGameInfo::getInstance()->getVipLevel() > 0 ? kPlaces : kPlaces - 1) {
  Sprite* back = addAnchored(Sprite::create("deployback.png"), Anchor::Right, fromRight(0, 320));
  if (form == Form::Full) addSixthPlace();

  menu_ = add(MyPriorityMenu::create(TouchPriority::TroopChoice), {}, 2);
  menu_->addShield();
  menu_->add(createButton({"quitdeploy.png", "quitdeployp.png"}, [this] { quitDeployCallBack(); }), fromRight(24, 616));
  start_ = SpriteMenuItem::create(Sprite::create("startfight.png"), Sprite::create("startfightp.png"),
                                  createTinted("startfight.png"), guarded(this, [this, onStart = std::move(onStart)] {
                                    // Closing comes first, so that onStart finds the chosen cards
                                    // already at the front of the list.
                                    close();
                                    onStart();
                                  }));
  menu_->addAnchored(start_.get(), Anchor::BottomRight, fromRight(15, 16));
  // Needs menu_ and start_, because choose() adds copies to the one and enables the other.
  addCards();
  if (form == Form::Full) addReinforcements();

  setPositionX(winSize().width + back->getWidth());
  runAction(act::easeElasticOut(act::moveTo(0.4F, {})));
  Audio::playEffect("sounds/sfx_popCreator.mp3");
}

TroopPanel::~TroopPanel() = default;

void TroopPanel::addSixthPlace() {
  const Point place = placeInRow(kPlaces - 1);
  add(createBlock({17, 14, 9}, {120, 142}), {place.x, 512});
  add(Sprite::create("budui_kuang.png"), place)->setScale(1.8F);
  if (maxTroopKinds_ == kPlaces) return;

  for (const float turn : {7200.F, -7200.F}) {
    Sprite* light = add(Sprite::create("sfx/armyprizeLight.png"), place);
    light->setScale(0.4F);
    light->runAction(act::repeatForever(act::rotateBy(1000, turn)));
  }
  const auto unlocksixbing = [this] { getParent()->addChild(MyUtil::getNoVipDialog(), getZOrder()); };
  MenuItem* lock = createGreyingButton("ui/lock.png", unlocksixbing);
  lock->setScale(0.65F);
  lock->runAction(act::repeatForever(act::sequence({act::scaleTo(1.5F, 0.8F), act::scaleTo(1.5F, 0.65F)})));
  add(MyPriorityMenu::create(TouchPriority::TroopChoice - 1, {lock}), place);
}

void TroopPanel::addCards() {
  constexpr Size kView{548, 350};
  const auto& cards = MyGameInfo::getInstance()->creatorInfoBeans;
  const int count = static_cast<int>(cards.size());
  const int fullRows = count / kColumns;
  // The plain panel grows only past a sixth card, though it offers five.
  const int shown = form_ == Form::Plain ? kPlaces : maxTroopKinds_;
  // Seven cards with six places have 2 full rows, so the map is 2 * 180 + 170 = 530 high, with
  // rows at 445, 265 and 85.
  const float height = count > shown ? static_cast<float>(fullRows * kCardPitch + 170) : kView.height;

  TQScrollView* grid = add(TQScrollView::create(TouchPriority::TroopChoice - 1), {});
  grid->setOriPosition(fromRight(768, 45));
  grid->setViewSize(kView);
  grid->setMapSize({kView.width, height});
  grid->setPositionY(grid->getPositionY() - (height - kView.height));

  // Stops at the first card without a creator; those behind it are not shown either.
  for (int i = 0; i < count && cards[i]->getCreator(); ++i) {
    const Ref<CreatorInfoBean> card = cards[i];
    auto* item = MyMenuItem::create(createCardFace(*card),
                                    [this, card](MenuItem* tapped) { selectCard(as<MyMenuItem>(tapped), card); });
    if (form_ == Form::Plain) item->add(Sprite::create("militaryIcon.png"), {50, 35})->setScale(0.4F);
    const int row = i / kColumns;
    grid->add(item, {static_cast<float>(i % kColumns * kCardPitch + 100),
                     height - 85 - static_cast<float>(row * kCardPitch)});
    if (i < maxTroopKinds_) choose(item, card);
  }
}

void TroopPanel::addReinforcements() {
  add(Label::create("援 兵", 28, {254, 158, 1}), fromRight(100, 415), 10);
  MenuItem* request = menu_->add(ReinforceControls::createRequestButton(), fromRight(100, 370));
  request->setScale(0.8F);
  add(ReinforceControls::createPanelTable(), fromRight(158, 100), 100);
}

void TroopPanel::selectCard(MyMenuItem* item, CreatorInfoBean* card) {
  if (form_ == Form::Plain) return;
  // This limit is also what guarantees choose() a free place. Without VIP it is five, so the
  // lowest free place is never the sixth.
  if (std::ssize(selectedCards_) >= maxTroopKinds_) {
    Audio::playEffect("sounds/sfx_error.wav");
    return MyUtil::addWaringLayer("派遣兵种种类已达上限~~~");
  }
  onChoice_();
  playClick();
  MenuItem* copy = choose(item, card);
  // The target is read from the position that choose() gave the copy, so the action must be built
  // before the next line moves the copy to the card.
  copy->runAction(act::easeInOut(act::moveTo(kFlightSeconds, copy->getPosition()), 2));
  copy->setPosition(toLocal(item->toWorld(portraitCentre(*item))));
}

MenuItem* TroopPanel::choose(MyMenuItem* item, CreatorInfoBean* card) {
  item->setEnabled(false);
  Sprite* cover = item->add(Sprite::create("dialoggray.png"), item->getContentSize().center(), 1, kCoverTag);
  cover->stretchTo(item->getContentSize());

  // The lowest free place is taken, while selectedCards_ grows at its end. With five chosen,
  // dropping the second and adding another puts the new one in place 1 but last in selectedCards_,
  // and close() goes by the latter.
  const auto slot = static_cast<int>(std::ranges::find(slotUsed_, false) - slotUsed_.begin());
  slotUsed_.at(slot) = true;
  selectedCards_.emplace_back(card);
  start_->setEnabled(true);

  auto* copy = MyMenuItem::create(TroopTile::createWithLevel(card->getCardId(), card->getLevel()),
                                  [this, item, card, slot](MenuItem* tapped) {
                                    // The place is free before the copy has flown off, so a new
                                    // card may take it during the flight.
                                    slotUsed_.at(slot) = false;
                                    cancelCard(tapped, item, card);
                                  });
  copy->setScale(1.15F);
  return menu_->add(copy, placeInRow(slot));
}

void TroopPanel::cancelCard(MenuItem* copy, MyMenuItem* item, CreatorInfoBean* card) {
  playClick();
  item->setEnabled(true);
  item->removeChildByTag(kCoverTag);
  // A second tap during the flight would free the place again, by then perhaps another card's.
  copy->setEnabled(false);
  copy->runAction(act::sequence({act::moveTo(kFlightSeconds, toLocal(item->toWorld(portraitCentre(*item)))),
                                 TQRemoveFromParentsAction::create()}));
  std::erase(selectedCards_, card);
  start_->setEnabled(!selectedCards_.empty());
}

void TroopPanel::quitDeployCallBack() {
  // Only the full panel has a table of reinforcements that may be moving.
  if (form_ == Form::Full && MyGameInfo::getInstance()->reinforceWindowLocked) {
    return logDebug("tableView正在拉动...'");
  }
  close();
}

void TroopPanel::close() {
  playClick();
  auto& cards = MyGameInfo::getInstance()->creatorInfoBeans;
  // Everything before front is settled and out of later searches. From A B C D with D and then A
  // chosen, the swaps give D B C A and then D A C B. A chosen card that is no longer in the list
  // is passed over, and front stays.
  auto front = cards.begin();
  for (const Ref<CreatorInfoBean>& chosen : selectedCards_) {
    // By id: the server may have sent the cards anew meanwhile.
    const auto found = std::ranges::find(front, cards.end(), chosen->getCardId(),
                                         [](const CreatorInfoBean* card) { return card->getCardId(); });
    if (found != cards.end()) std::iter_swap(front++, found);
  }
  removeFromParent();
}
