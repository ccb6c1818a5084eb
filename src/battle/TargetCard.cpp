/*
 * Shows a rival's base either as a small icon picked by level or as a card with rank, name, level,
 * likely loot and shield. The level isn't stored in the record but worked out from its experience
 * whenever it is needed. The word for the loot also depends on the player, as both powers in the
 * estimate are read from MyGameInfo and not from the base.
 */
#include "battle/TargetCard.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/records/BaseRecords.h"
#include "data/rules/ProducerTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"

namespace TargetCard {
namespace {

int levelOf(const BaseInfoBean& base) { return MyUtil::getLevelByExperience(static_cast<double>(base.experience)); }

// Adds production since lastTime to the stock, then scales the sum by the odds and the trophy
// rate. At level 10, with 50,000 in stock, 2 a second for an hour, odds of 0.4 and a rate of 1,
// this is (7,200 + 100,000) * 0.4 = 42,880.
double estimateLoot(const BaseInfoBean& base) {
  constexpr int64_t kLongestProductionMs = 36'000'000;
  const MyGameInfo& player = *MyGameInfo::getInstance();
  const int level = levelOf(base);

  // What one ordinary oil producer of the rival's level makes.
  const auto* producer = std::ranges::find_if(
      kProducers, [](const Producer& each) { return each.resource == ResourceType::kOil && each.ordinary; });
  // Without a matching producer or a row for it, production counts as 0 and the stock alone
  // decides.
  const ServerBuilding* row = producer != std::end(kProducers) ? MyUtil::getServerBuilding(producer->tag) : nullptr;
  const double perSecond = row ? producer->grade.output(*row, level) : 0;
  // At most ten hours count, and a lastTime later than nowTime counts as none.
  const int64_t seconds = std::clamp<int64_t>(base.nowTime - base.lastTime, 0, kLongestProductionMs) / 1000;
  // A poor rival is still valued by level: at level 10 the stock counts as at least 100,000.
  const double stock = std::max<double>(base.oil + base.iron, 1000.0 * level * level);
  // Without any power of one's own every rival is worth the most.
  constexpr double kMostOdds = 0.4;
  const double odds = player.getPower() > 0   ? std::clamp<double>(player.enemyPower / player.getPower(), 0, kMostOdds)
                      : player.enemyPower > 0 ? kMostOdds
                                              : 0;
  return (static_cast<double>(seconds) * perSecond + stock) * odds * base.trophyRate;
}

}  // namespace

// The first limit above the amount decides, so the table must stay in ascending order. An amount
// of exactly 1000 already gets the second word, and one of 200,000 or more gets the word after the
// loop.
const char* getLootWord(const BaseInfoBean& base) {
  constexpr std::pair<double, const char*> kWordsBelow[] = {{1000, "极少"},  {2000, "很少"},  {5000, "少"},
                                                            {10000, "略少"}, {20000, "一般"}, {50000, "略多"},
                                                            {100000, "多"},  {200000, "很多"}};
  const double amount = estimateLoot(base);
  for (const auto& [limit, word] : kWordsBelow) {
    if (amount < limit) return word;
  }
  return "极多";
}

MenuItem* createIcon(const BaseInfoBean& base, MenuCallback onTap) {
  // Five pictures, one for each five levels: levels 0 to 4 take baseIcon1, level 12 takes
  // baseIcon3, and from 20 on it is baseIcon5.
  return createGreyingButton(strf("baseIcon%d.png", std::clamp(levelOf(base) / 5, 0, 4) + 1), std::move(onTap));
}

MenuItem* getBaseInfoItem(const BaseInfoBean& base, MenuCallback onTap) {
  MenuItem* card = createGreyingButton("ui/baseui.png", std::move(onTap));
  card->setScale(1.1F);
  card->add(MyUtil::getRankSprite(base.power), {20, 25})->setScale(0.3F);
  card->add(Sprite::create(base.getCompetitorAvatar()), {40, 88})->setScale(0.65F);
  card->add(Label::create(MyUtil::getRankString(base.power), 16, kValueColor), {50, 25});
  card->add(createLevelDigits(base), {54, 44})->setScale(0.35F);

  // With a union the nickname moves up from 88 to 95 to make room for the union's name at 80.
  const bool allied = !base.unionName.empty();
  card->add(Label::create(base.nickname, 17, Color::Black), {120, allied ? 95.F : 88.F});
  if (allied) card->add(Label::create(strf("[%s]", base.unionName), 14, Color::Black), {120, 80})->setOpacity(180);
  if (base.online) card->add(createOnlineLamp(), {58, 66})->setScale(0.5F);

  card->add(Label::create(getLootWord(base), 20, kValueColor), {138, 56});
  card->add(Label::create(base.defenSuccRate, 20, kValueColor), {138, 31});
  // A text of one character or none counts as no protection, and the card then shows neither time
  // nor shield.
  if (base.protectTime.size() > 1) {
    card->add(Label::create(base.protectTime, 25), {110, -13});
    card->add(Sprite::create("shieldIcon.png"), {25, -13})->setScale(0.5F);
  }
  return card;
}

Node* createLevelDigits(const BaseInfoBean& base) {
  AtlasLabel* digits = Digits::kLevelUp.label(levelOf(base));
  // Centred, so that the place a caller gives is the middle of the number whether it has one digit
  // or two.
  digits->setAnchorPoint(Anchor::Center);
  return digits;
}

Sprite* createOnlineLamp() { return createTinted("tipOnline.png", {180, 255, 180}); }

}  // namespace TargetCard
