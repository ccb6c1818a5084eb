/*
 * Runs the open training camp: taps on cards and slots change the TrainingQueue, and the widgets
 * are then redrawn from it. An accepted tap is sent to the server, and showChange() restarts the
 * countdown from the queue's seconds. The countdown in turn drives the queue through
 * toFlushCampUI(), which finishes troops, and passes its time on to the barracks. In the guided
 * camp guidedTile_ marks the stage: set while riflemen are still asked for, null once the arrow
 * points at the boost.
 */
#include "home/camp/CampDialog.h"

#include <algorithm>

#include "base/BaseCodes.h"
#include "base/CampTraningState.h"
#include "data/MyGameInfo.h"
#include "data/records/CampBean.h"
#include "data/rules/ArmyPrices.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "home/StartScene.h"
#include "home/camp/CampGuide.h"
#include "home/camp/CampItems.h"
#include "net/connection/MyHttpConnection.h"

namespace {

// Also the size of the unguided touch shield, and its half size places the close cross at the
// upper right corner: 325 right of the centre and 257.5 up.
constexpr Size kFrameSize{650, 515};
// Above it, more premium is no longer suggested as the way to more places.
constexpr int kHighVipLevel = 8;

// From the window's centre.
Point at(float x, float y) { return winCenter() + Point{x, y}; }

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

std::string placesText(const TrainingQueue& queue) {
  return strf("%d/%d", queue.getPlacesTaken(), queue.getCapacity());
}

}  // namespace

// Static, because the frame is also used without a camp behind it. The offset and the growth from
// 0.75 to 1 apply to the whole dialog, so children added later move along.
void CampDialog::addFrame(Layer* dialog) {
  dialog->add(MyUtil::getTitleBack(kFrameSize.width, kFrameSize.height, "征  兵"), winCenter());
  dialog->setPosition({-10, -25});
  dialog->setScale(0.75F);
  dialog->runAction(act::scaleTo(0.25F, 1));
}

void CampDialog::addCloseButton(MyPriorityMenu* menu) {
  menu->add(createCloseCross(StartScene::cancelTipDialog), winCenter() + kFrameSize.center());
}

CampDialog::CampDialog(StartScene* scene, const CampBean& camp, const Setup& setup)
    : scene_(scene),
      barracks_(setup.barracks),
      queue_(camp, player().creatorInfoBeans, setup.capacity),
      boostPricePerMinute_(camp.boostCampPrice),
      guided_(setup.guided) {
  // The order matters: addButtons() makes the menu that the slots and the close cross go into,
  // addFigures() makes the countdown that is set below, and addCards() decides whether there is a
  // guided tile.
  addFrame(this);
  addButtons();
  addFigures();
  addCards();
  showSlots();
  countdown_->setTimer(queue_.getSecondsLeft());
  // Even in a guided camp there is no guided tile when the rifleman card is absent or locked. The
  // player could then do nothing, so the camp can be closed.
  if (guidedTile_) {
    guide_ = guidedTile_->add(CampGuide::pointAtCard(0), {});
  } else {
    allowClosing();
  }
}

CampDialog::~CampDialog() = default;

void CampDialog::addButtons() {
  menu_ = add(MyPriorityMenu::create(TouchPriority::Shell), {}, 1);
  boostButton_ = createStretchedButton(kPlainLook, {66, 44}, "加速", 24, {253, 203, 1}, [this] { displayJiasuView(); });
  menu_->add(boostButton_.get(), at(-150, 160));
  // The guided camp is modal. The layer lies off the centre, so a shield of the window's size would leave a margin.
  const Size shield = guided_ ? Size{2 * winSize().width, 2 * winSize().height} : kFrameSize;
  menu_->add(TQShieldTouchMenuItem::create(shield), winCenter());
}

// The guided camp gets its close button only when the player cannot do as it asks.
void CampDialog::allowClosing() {
  // The exchange makes repeated calls harmless: refusals for room and for diamonds may both come
  // here, but the cross is added once.
  if (!std::exchange(closable_, true)) addCloseButton(menu_);
}

void CampDialog::addFigures() {
  addAnchored(Sprite::create("uiDialogCommonKuang.png"), Anchor::Right, at(300, 82))->setScale(0.74F);
  addAnchored(Label::create("正在训练:", 20, DialogColor::kTitle), Anchor::Left, at(-300, 205));
  addAnchored(Label::create("选择部队:", 20, DialogColor::kTitle), Anchor::Left, at(-300, 82));
  add(createBlock({255, 224, 139}, {258, 1}), at(-171, 120));
  for (const float x : {30.F, 130.F, 230.F}) add(createBlock({96, 77, 37}, {75, 1}), at(x, 120));

  addAnchored(Label::create("兵力:", 18, Color::Gray), Anchor::Left, at(-300, 105));
  places_ = addAnchored(Digits::kNumber8.label(placesText(queue_)), Anchor::Left, at(-252, 105));
  places_->setScale(0.48F);
  places_->setColor(Color::Gray);

  const Point clock = at(-245, 150);
  add(Label::create("剩余时间", 15, Color::Gray), clock + Point{0, 28});
  Sprite* middle = add(Sprite::create("timeKuangCenter.png"), clock);
  middle->setScaleX(7);
  // Measured after the stretch, so that the two end pieces meet the edges of the widened middle.
  const Point toEnd{middle->getBoundingBox().size.width / 2, 0};
  addAnchored(Sprite::create("timeKuangLeft.png"), Anchor::Right, clock - toEnd)->setScaleX(0.25F);
  addAnchored(Sprite::create("timeKuangRight.png"), Anchor::Left, clock + toEnd)->setScaleX(0.25F);

  countdown_ = addAnchored(TQTimer::create(0, false), Anchor::Center, clock);
  countdown_->setScale(0.6F);
  // Each call trains the queue by one second, so this callback has to come once for every second
  // counted down.
  countdown_->setDoTimeDown([this] { toFlushCampUI(); });
  countdown_->setDoTimeUp([this] { doCampTimeUp(); });
  countdown_->setDoTimeChange([this] { campTimeChangeCallBack(); });
}

void CampDialog::addCards() {
  constexpr int kColumns = 4;
  constexpr float kPitch = 150;
  constexpr Size kView{595, 300};
  const auto& cards = player().creatorInfoBeans;
  const int count = static_cast<int>(cards.size());

  // The view clips in window coordinates, so its content makes up for the dialog's own offset.
  TQScrollView* grid = TQScrollView::create(TouchPriority::Page + 1);
  grid->setOriPosition(at(-308, -265));
  grid->setViewSize(kView);
  // Nine cards need 9 / 4 + 1 = 3 rows, a map 450 high. Up to eight cards keep the grid's own map
  // size.
  if (count > 2 * kColumns) grid->setMapSize({kView.width, (count / kColumns + 1) * kPitch});
  const float top = grid->getMapSize().height;
  // Lines up the top of the content with the top of the view, so the first row shows first: a map
  // of 450 is moved down by 300 - 450 = -150.
  grid->setPositionY(grid->getPositionY() + kView.height - top);
  addChild(grid);

  for (int n = 0; n < count; ++n) {
    CreatorInfoBean* card = cards[n];
    const int row = n / kColumns;
    auto* tile = make<RecruitTile>(card, queue_.isOverfull(), [this, card] { toClickBuildSolder(card); });
    // Card 5 lands in row 1, column 1: x = 83 + 150 = 233, and y = top - 50 - 150.
    tiles_.emplace_back(grid->add(tile, {83 + n % kColumns * kPitch, top - 50 - row * kPitch}));
    if (!guided_) continue;
    // A locked card's tile has already switched itself off, so it cannot become the guided one.
    if (card->getCardId() == CampGuide::kRiflemanCard && tile->isEnabled()) {
      guidedTile_ = tile;
      // The arrow is a child of this tile; raising the tile keeps the neighbours from covering it.
      tile->setZOrder(1);
    } else {
      tile->setEnabled(false);
    }
  }
}

void CampDialog::addBuildingUnit(int index) {
  const auto& [card, count] = queue_.getOrders()[index];
  MenuCallback cancel;
  // The callback keeps the card and not the index, because indices shift when an earlier order
  // leaves the queue. In the guided camp it stays empty, so queued troops cannot be taken out.
  if (!guided_) cancel = [this, queued = card] { toCancelBuildUnitCallback(queued); };
  menu_->addChild(slots_.emplace_back(make<QueueSlot>(card, index, count, cancel)));
}

// Brings the slots in line with the queue, which only ever loses orders or gains them at its end.
void CampDialog::showSlots() {
  // Slots of finished orders must go first. The rest then stand in the same order as the queue,
  // and slot and order can be matched by index: when A leaves A, B, C, the slots of B and C slide
  // to 0 and 1.
  std::erase_if(slots_, [this](QueueSlot* slot) {
    const bool gone = queue_.indexOf(slot->getCard()) < 0;
    if (gone) slot->leave();
    return gone;
  });
  const auto& orders = queue_.getOrders();
  for (int index = 0; index < std::ssize(orders); ++index) {
    // An order past the last slot is a new one, and its slot is made on the spot.
    if (index == std::ssize(slots_)) addBuildingUnit(index);
    slots_[index]->setCount(orders[index].count);
    slots_[index]->slideTo(index);
  }
  // Only the front order is in training, so only its slot is shaded.
  if (!slots_.empty()) slots_.front()->showProgress(queue_.getProgress());
}

// The common end of queuing and cancelling. Both alter the total time, so the countdown is set
// anew; a plain tick does not come through here, as the countdown has moved by itself.
void CampDialog::showChange() {
  showSlots();
  countdown_->setTimer(queue_.getSecondsLeft());
  places_->setString(placesText(queue_));
  places_->runAction(act::sequence({act::scaleTo(0.2F, 0.65F), act::scaleTo(0.2F, 0.55F)}));
  playClick();
}

void CampDialog::toClickBuildSolder(CreatorInfoBean* card) {
  switch (queue_.add(card)) {
    case TrainingQueue::Outcome::TooManyKinds: Audio::playEffect(Sound::kError); return;
    case TrainingQueue::Outcome::NoRoom: refuseForRoom(); return;
    case TrainingQueue::Outcome::Queued: break;
  }
  // Reached only when the queue has taken the troop, so refused taps are not sent.
  MyHttpConnection::getInstance()->addBuildingUnit(card->getCardId());
  // A kind queued for the first time has no slot yet; showChange() adds it below, and there is
  // nothing to pulse.
  if (const int index = queue_.indexOf(card); index < std::ssize(slots_)) slots_[index]->pulse();
  // The button may have been hidden when an earlier training ran out.
  boostButton_->setVisible(true);
  showChange();
  if (guidedTile_) advanceGuide();
}

void CampDialog::refuseForRoom() {
  places_->runAction(act::sequence({act::tintTo(0.3F, Color::Red), act::tintTo(0.3F, Color::Gray)}));
  // A guided player who has no room cannot go on, and is given the way out instead of advice.
  if (guided_) return allowClosing();
  if (player().getVipLevel() > kHighVipLevel) {
    MyUtil::addWaringLayer("已经达到生产上限");
  } else {
    MyUtil::addToast("提升vip等级可大幅增加兵营容量上限");
  }
}

void CampDialog::advanceGuide() {
  // The order exists, as its troop has just been queued. Riflemen who were already waiting count
  // too: with 3 in the queue, the first tap gives 4 and the caption asks for 1 more.
  const int queued = queue_.getOrders()[queue_.indexOf(guidedTile_->getCard())].count;
  guide_->removeFromParent();
  if (queued < CampGuide::kTroopsAsked) {
    guide_ = guidedTile_->add(CampGuide::pointAtCard(queued), {});
  } else {
    // Clearing guidedTile_ ends the card stage: further taps no longer advance the guide, and the
    // end of the countdown may now close the camp.
    std::exchange(guidedTile_, nullptr)->setEnabled(false);
    guide_ = add(CampGuide::pointAtBoost(), {});
  }
}

void CampDialog::toCancelBuildUnitCallback(CreatorInfoBean* card) {
  const int index = queue_.indexOf(card);
  // The last troop of the kind may have finished before the tap arrives.
  if (index < 0) return logDebug("buidlingunit already removed");
  MyHttpConnection::getInstance()->addCancelBuildingUnit(card->getCardId());
  queue_.cancel(index);
  showChange();
}

void CampDialog::toFlushCampUI() {
  const CreatorInfoBean* trained = queue_.tick();
  // Runs on every tick, even when no troop is finished, because the shade of the front slot moves
  // each second.
  showSlots();
  if (!trained) return;
  Audio::playEffect(Sound::kUpgrade);
  for (RecruitTile* tile : tiles_) {
    if (tile->getCard() == trained) tile->showNewTroop();
  }
}

void CampDialog::doCampTimeUp() {
  boostButton_->setVisible(false);
  // The player has sat the training out, and the guide has nothing left to point at.
  if (guide_ && !guidedTile_) close();
}

void CampDialog::campTimeChangeCallBack() {
  // The barracks is held weakly and may be gone while the camp is still open.
  if (barracks_) barracks_->setTrainingTime(countdown_->getTimer());
}

void CampDialog::close() {
  // The cards lie in the grid and not in this menu, so both are switched off; otherwise a tap
  // could still queue a troop before the dialog is removed.
  menu_->setEnabled(false);
  for (RecruitTile* tile : tiles_) tile->setEnabled(false);
  runAction(act::sequence({act::scaleTo(0.3F, 1), act::call([this] { removeFromParent(); })}));
}

// The boost

int CampDialog::getBoostPrice() const { return ArmyPrices::campBoost(boostPricePerMinute_, queue_.getSecondsLeft()); }

void CampDialog::displayJiasuView() {
  playClick();
  auto* dialog = AdjutantDialog::create(TouchPriority::Confirm);
  dialog->addBackdrop(170);
  dialog->addLabel(Label::create("立刻完成全部训练部队", 35, DialogColor::kText), {100, 80});
  dialog->addLabel(Label::create("花费：", 30, DialogColor::kText), {15, 10});
  dialog->add(MyUtil::getResourceIcon(ResourceType::kDiamond), at(50, -35))->setScale(0.9F);
  Node* price = dialog->add(Digits::kNumber6.label(getBoostPrice()), at(100, -60));
  price->setColor({231, 219, 138});
  price->setScaleX(1.1F);

  // The camp may have closed by then.
  dialog->addButton(kConfirmLook, {100, -108}, [boost = guarded(this, &CampDialog::sureCampBoost)](MenuItem* button) {
    MyUtil::dismiss(button);
    boost();
  });
  // The guided player gets an arrow to the confirm button and no cross.
  if (guided_) {
    dialog->addChild(CampGuide::pointAtConfirm());
  } else {
    dialog->addCloseCross();
  }
  // Added to the scene and not to the camp, so it does not vanish when the camp closes.
  scene_->addChild(dialog->makeModal(), 100);
}

void CampDialog::sureCampBoost() {
  // The confirmation may have stayed open while the training ended or the camp was closed; nothing
  // is then charged.
  if (!isRunning() || queue_.getOrders().empty()) return;
  const int price = getBoostPrice();
  if (player().getDiamond() < static_cast<float>(price)) {
    // Without enough diamonds a guided player cannot finish the guide, so the camp must become
    // closable.
    allowClosing();
    return scene_->addChild(MyUtil::getNoResourceDialog(scene_, ResourceType::kDiamond), 2);
  }
  player().changeResource(ResourceType::kDiamond, -price);
  Audio::playEffect(Sound::kUpgrade);
  countdown_->setTimer(0);
  close();
  MyHttpConnection::getInstance()->sendBoostCamp();
  CampTrainingCompleteMessage::create()->sendMsg();
}
