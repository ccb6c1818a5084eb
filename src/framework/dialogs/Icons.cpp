/*
 * Turns numbers into something to show: a resource code into an icon, two fractions into a bar and
 * a troop count into a word. Only the power icon depends on the player's current state.
 */
#include "framework/dialogs/Icons.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "framework/dialogs/Badges.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/Shapes.h"

namespace MyUtil {

Sprite* getResourceIcon(int code) {
  return code == ResourceType::kPower ? getRankSprite(MyGameInfo::getInstance()->getPower())
                                      : getHideResourceIcon(code);
}

Sprite* getHideResourceIcon(int code) {
  static constexpr const char* kIcons[] = {"oilIcon.png",   "ironIcon.png",    "expIcon.png",
                                           "honorIcon.png", "diamond.png",     "levelIcon.png",
                                           "powerIcon.png", "lotteryCoin.png", "lotteryCoin.png"};
  // Codes start at 1, so code 1 takes entry 0 and code 9 the last one; the range check keeps other
  // codes from indexing outside the table.
  return code >= 1 && code <= std::ssize(kIcons) ? Sprite::create(kIcons[code - 1]) : nullptr;
}

TQProgressBar* getUpdateBar(float nextFraction, float currentFraction, std::string_view picture) {
  constexpr Size kSize{316, 14};
  const std::string file = "ui/" + std::string(picture);
  TQProgressBar* bar = TQProgressBar::create(Sprite::create(file), Sprite::create("ui/BarDown.png"));
  bar->setContentSize(kSize);
  bar->updatePercentage(std::min(nextFraction, 1.F));
  bar->getUpSprite()->runAction(
      act::repeatForever(act::sequence({act::tintTo(1, Color::Green), act::tintTo(1, Color::White)})));

  // The current share is held between 0 and 1, so 0.25 gives a strip 79 wide. It is a separate
  // child and doesn't take part in the pulsing of the bar's upper sprite.
  const float share = currentFraction > 0 ? std::min(currentFraction, 1.F) : 0;
  bar->addAnchored(createTinted(file, {220, 220, 220}), Anchor::BottomLeft, {})
      ->stretchTo({kSize.width * share, kSize.height});
  return bar;
}

const char* getCountStrByCount(int count) {
  static constexpr std::pair<int, const char*> kWordsBelow[] = {{0, "不明"},   {10, "几个"},  {20, "少量"},
                                                                {50, "一群"},  {100, "大量"}, {250, "众多"},
                                                                {500, "蜂拥"}, {1000, "海量"}};
  // The first limit above the count wins, so a limit itself belongs to the next word: 9 is "几个",
  // 10 is "少量". Negative counts give "不明", and 1000 or more falls through.
  for (const auto& [limit, word] : kWordsBelow) {
    if (count < limit) return word;
  }
  return "无数";
}

}  // namespace MyUtil
