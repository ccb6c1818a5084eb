/*
 * Fills the promotion side of the own ranking's page; RankingTab::show calls it when the kind is
 * kOwn. The player's power is read once from MyGameInfo. It gives the next rank, shown at the top
 * with its prize, and the list of ranks already reached beneath. The prize amounts come from the
 * Ranking, the ranks themselves from MyUtil.
 */
#include "home/rankings/Promotion.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/records/RankRecords.h"
#include "data/rules/Promotion.h"
#include "data/rules/Ranks.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "home/social/Pieces.h"

using Social::fromCenter;

namespace Rankings {
namespace {

// The name is added twice, the dark copy first and 2 units off, so that the light copy over it
// seems to cast a shadow.
void addRankName(Node& parent, float power, float fontSize, Point place) {
  parent.add(Label::create(MyUtil::getRankString(power), fontSize, Color::Black), place + Point{2, -2});
  parent.add(Label::create(MyUtil::getRankString(power), fontSize, {250, 245, 200}), place);
}

void addPrize(Node& page, const Ranking& ranking) {
  // The size of a prize says which it is, whichever key it came under.
  std::optional<int> diamonds;
  int glory = 0;
  for (const std::optional<int>& prize : {ranking.gloryPrize, ranking.diamondPrize}) {
    // An empty optional compares less than any number, so a missing prize fails this test and the
    // next one. A value of kDiamondPrizeBase + 30 stands for 30 diamonds; one equal to the base or
    // below it is glory.
    if (prize > kDiamondPrizeBase) {
      diamonds = *prize - kDiamondPrizeBase;
    } else if (prize) {
      glory = *prize;
    }
  }
  if (!diamonds) {
    page.add(Label::create("已领取", 25), fromCenter({325, 42}));
    return;
  }
  for (const auto& [amount, icon, y] : {std::tuple{*diamonds, "diamond.png", 56}, {glory, "honorIcon.png", 27}}) {
    page.addAnchored(Digits::kNumber6.label(amount), Anchor::Right, fromCenter({358, y}))->setScale(0.6F);
    page.add(Sprite::create(icon), fromCenter({378, y}))->setScale(0.56F);
  }
}

void addRanksReached(Node& page, float power) {
  constexpr float kPitch = 90;
  const std::vector<int> starts = MyUtil::getDownRankPower(power);
  // Three ranks need 270, while two would need 180 and are raised to 255. Tags are placed
  // downwards from the top, at 228, 138 and 48 for three, so a smaller height would push the last
  // ones below 0.
  const float height = std::max(kPitch * static_cast<float>(starts.size()), 255.F);
  Node* list = Social::addList(page, TouchPriority::Panel, {200, -228, 200, 235}, height);
  float y = height - 42;
  // Walked backwards, so the last entry of getDownRankPower stands at the top.
  for (auto start = starts.rbegin(); start != starts.rend(); ++start, y -= kPitch) {
    Sprite* tag = list->add(Sprite::create("topRankInfoTagBack.png"), {100, y});
    const float middle = tag->getHeight() / 2;
    tag->add(MyUtil::getRankSprite(static_cast<float>(*start)), {42, middle})->setScale(0.8F);
    addRankName(*tag, static_cast<float>(*start), 25, {125, middle - 12});
    tag->add(Label::create("已晋升", 20), {125, middle + 18});
  }
}

}  // namespace

void addPromotion(Node& page, const Ranking& ranking) {
  const float power = MyGameInfo::getInstance()->getPower();
  const auto next = static_cast<float>(MyUtil::getNextRankPower(power));
  Social::addRule(page, fromCenter({194, -40}), {2, 380});
  page.add(Sprite::create("topRankInfoBack.png"), fromCenter({302, -40}))->setScale(2);
  page.add(Sprite::create("nextRank.png"), fromCenter({302, 134}));
  addRankName(page, next, 28, fromCenter({300, 105}));
  page.addAnchored(Label::create("晋升奖励:", 15, {255, 245, 200}), Anchor::Left, fromCenter({210, 82}));
  page.add(MyUtil::getRankSprite(next), fromCenter({240, 40}))->setScale(0.8F);
  addPrize(page, ranking);
  addRanksReached(page, power);
}

}  // namespace Rankings
