/*
 * Counts a battle down by one each second, redraws the number and passes it to the listener.
 */
#include "battle/BattleCountdown.h"

#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphLabels.h"
#include "framework/widgets/Digits.h"

namespace {
constexpr int kAlarmFrom = 9;
}

BattleCountdown* BattleCountdown::create(int seconds, Listener listener) {
  return make<BattleCountdown>(seconds, std::move(listener));
}

BattleCountdown::BattleCountdown(int seconds, Listener listener)
    : label_(Digits::kNumber6.label(seconds)), listener_(std::move(listener)), seconds_(seconds) {
  setPosition({winCenter().x, winSize().height - 90});
  addAnchored(label_.get(), Anchor::Center, {})->setScale(1.5F);
  schedule(&BattleCountdown::countdown, 1);
}

BattleCountdown::~BattleCountdown() = default;

// Changes the number without telling the listener.
void BattleCountdown::setSeconds(int seconds) {
  seconds_ = seconds;
  label_->setString(std::to_string(seconds));
}

void BattleCountdown::countdown() {
  setSeconds(seconds_ - 1);
  if (seconds_ <= 0) {
    // The listener below still hears this last value, but no further tick follows.
    stop();
  } else if (seconds_ <= kAlarmFrom) {
    label_->setColor(Color::Red);
    // Each of the seconds 9 to 1 jumps to 2.5 and shrinks to 2 within 0.2 seconds; 0 gives no
    // alarm.
    label_->setScale(2.5F);
    label_->runAction(act::scaleTo(0.2F, 2));
    Audio::playEffect("sounds/sfx_countdown.mp3");
  }
  listener_(seconds_);
}
