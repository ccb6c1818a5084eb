/*
 * Runs three endless strips of prize icons and brings each to rest on a given icon. A call to spin
 * eases the strips in; each then repeats a one-second turn whose end calls lotteryChange, which
 * counts it. A count climbing from 0 never meets 0 again, so the reel runs on until stopAt makes
 * the count negative; the turn that brings it back to 0 hands the reel to stopLottery. Since spin
 * zeroes the counts, it has to come before stopAt.
 */
#include "home/lottery/LotteryScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "framework/widgets/Shapes.h"
#include "home/PrizeViews.h"

namespace {

constexpr float kIconPitch = 200;
constexpr float kStartOfTurn = 100;

}  // namespace

LotteryScrollView* LotteryScrollView::create(const std::vector<std::string>& icons, int priority, Point corner) {
  return make<LotteryScrollView>(icons, priority, corner);
}

// A count of at least 1 keeps the division and the clamp further down valid when there are no
// icons.
LotteryScrollView::LotteryScrollView(const std::vector<std::string>& icons, int priority, Point corner)
    : TQScrollView(priority), iconCount_(std::max(static_cast<int>(icons.size()), 1)) {
  TQScrollView::setOriPosition(corner);
  TQScrollView::setContentSize(kSize);
  for (size_t i = 0; i < reels_.size(); ++i) reels_[i].strip = add(createStrip(icons), placeOf(i, 0));
}

LotteryScrollView::~LotteryScrollView() { logDebug("LotteryScrollView has bean released"); }

// With the last icon again before the first, and the first after the last, so that a turn shows no seam.
Node* LotteryScrollView::createStrip(const std::vector<std::string>& icons) const {
  Node* strip = Node::create();
  for (int slot = -1; slot <= iconCount_ && !icons.empty(); ++slot) {
    const Point place{127, 145 + kIconPitch * static_cast<float>(slot)};
    strip->add(createGoodsIcon(icons[(slot + iconCount_) % iconCount_], {220, 180}, 1.2F), place);
    strip->add(createBlock({70, 77, 53}, {kReelWidth, 2}), place + Point{0, 100}, 1);
  }
  return strip;
}

// With 8 icons a turn runs from 100 to -1500, exactly eight pitches, so the jump back to 100 shows
// the same picture.
float LotteryScrollView::endOfTurn() const { return kStartOfTurn - kIconPitch * static_cast<float>(iconCount_); }

void LotteryScrollView::spin() {
  for (size_t i = 0; i < reels_.size(); ++i) {
    reels_[i].turns = 0;
    reels_[i].strip->runAction(act::sequence(
        {act::easeIn(act::moveTo(1, placeOf(i, endOfTurn())), 2), act::call([this, i] { toLotteryChange(i); })}));
  }
}

void LotteryScrollView::toLotteryChange(size_t reel) {
  reels_[reel].strip->setPositionY(kStartOfTurn);
  reels_[reel].strip->runAction(act::repeatForever(
      act::sequence({act::moveTo(1, placeOf(reel, endOfTurn())), act::call([this, reel] { lotteryChange(reel); })})));
}

void LotteryScrollView::lotteryChange(size_t reel) {
  reels_[reel].strip->setPositionY(kStartOfTurn);
  if (++reels_[reel].turns != 0) return;
  reels_[reel].strip->stopAllActions();
  stopLottery(reel);
}

void LotteryScrollView::stopAt(const std::array<int, 3>& indexes, Callback onStopped) {
  onStopped_ = std::move(onStopped);
  for (size_t i = 0; i < reels_.size(); ++i) {
    // Reel 0 makes at least three full turns: after 5 it gets -1 and ends with the current one,
    // after none it gets -3. Each further reel gets one turn more.
    reels_[i].turns = std::min(2, reels_[i].turns) - 3 - static_cast<int>(i);
    reels_[i].stopIndex = std::clamp(indexes[i], 0, iconCount_ - 1);
  }
}

void LotteryScrollView::stopLottery(size_t reel) {
  Audio::playEffect("sounds/sfx_lotteryEnd.mp3");
  const auto index = static_cast<float>(reels_[reel].stopIndex);
  // With 8 icons and index 2 the strip moves to -400 in 0.25 seconds, roughly the pace of a turn.
  Action* settle =
      act::easeElasticOut(act::moveTo(index / static_cast<float>(iconCount_), placeOf(reel, -kIconPitch * index)), 1);
  const bool last = reel + 1 == reels_.size();
  reels_[reel].strip->runAction(last ? act::sequence({settle, act::delay(0.5F), act::call(onStopped_)}) : settle);
}

void LotteryScrollView::abandon() {
  for (Reel& reel : reels_) {
    // This also drops an onStopped_ call that is still waiting in the last reel's sequence.
    reel.strip->stopAllActions();
    reel.strip->setPositionY(0);
  }
}
