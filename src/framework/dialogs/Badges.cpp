/*
 * Turns a player's power, premium points or a card id into a sprite or a label colour, and an
 * upgrade's remaining time into the colour of its countdown.
 */
#include "framework/dialogs/Badges.h"

#include "data/PlayerRules.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/timers/TQTimer.h"

namespace MyUtil {

Sprite* getRankSprite(float power) { return Sprite::create(getPowerIconFrameName(power)); }

Sprite* getBpByUnitCardId(int cardId) {
  const std::string portrait = getBpByUnitCardIdFileName(cardId);
  return portrait.empty() ? Sprite::create() : Sprite::create(portrait);
}

Label* getVipColorLabel(std::string_view text, float fontSize, int vipPoints) {
  Label* label = Label::create(text, fontSize);
  refershVipColorLabel(label, vipPoints);
  return label;
}

void refershVipColorLabel(Node* label, int vipPoints) {
  // Below the first premium level the label keeps the colour it has.
  if (label && getVipLevel(vipPoints) > 0) label->setColor({255, 255, 122});
}

void setColorByTime(int secondsLeft, int freeSeconds, Node* label) {
  // The limit itself counts as free: with 300 free seconds, 301 left shows white and 300 shows
  // cyan.
  if (as<TQTimerTTF>(label)) label->setColor(freeSeconds < secondsLeft ? Color::White : Color{0, 255, 255});
}

}  // namespace MyUtil
