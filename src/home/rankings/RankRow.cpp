/*
 * Builds one row of a ranking, 50 high, from a player's record. The kind picks one of three column
 * tables, and the helpers place the medal, the rise, the name and the amount by it. RankingTab
 * creates the rows and gives a callback to those that are menu items; rows of activities are plain
 * pictures and show an amount instead of the power.
 */
#include "home/rankings/RankRow.h"

#include <array>

#include "data/MyGameInfo.h"
#include "data/records/RankRecords.h"
#include "data/rules/Ranks.h"
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/widgets/Digits.h"
#include "home/social/Pieces.h"

namespace Rankings {
namespace {

constexpr DigitAtlas kPlaceDigits{"ui/number4.png", {24, 36}, '0'};
constexpr std::array kMedals = {"topGlodBack.png", "topSilverBack.png", "topCopperBack.png"};
constexpr Color kRiseColor{0, 200, 0};
// Half of the height of 50 that createRow gives a row, so pieces on this line sit in its middle.
constexpr float kLine = 25;

// The width of the row, then the x positions of its pieces. placeScale is the exception: it scales
// the place's digits.
struct Columns {
  float width, place, placeScale, level, online, name, badge, rank, icon, figure;
};

// For the own ranking, which shares its page with the promotion column and so has less width.
constexpr Columns kNarrow{500, 30, 0.5, 80, 143, 156, 305, 348, 390, 450};
constexpr Columns kWide{700, 40, 0.6, 150, 223, 250, 470, 520, 592, 650};
constexpr Columns kActivity{700, 40, 0.6, 100, 173, 200, 420, 470, 550, 630};

void addNumber(Node& row, int number, Point place, float scale) {
  row.addAnchored(kPlaceDigits.label(number), Anchor::Center, place)->setScale(scale);
}

void addPlace(Node& row, int rankNo, Point place, float scale) {
  // Places 1 to 3 get a medal beneath the number, from indexes 0 to 2. Zero, negative and later
  // places skip it, which also keeps the index in range.
  if (rankNo >= 1 && rankNo <= std::ssize(kMedals)) {
    row.add(Sprite::create(kMedals.at(static_cast<size_t>(rankNo - 1))), place)->setScale(2 * scale);
  }
  addNumber(row, rankNo, place, scale);
}

// Expects a positive deltaRankNo, which createRow checks. Activity kinds match no branch and draw
// nothing.
void addRise(Node& row, const topRankBean& player, int kind) {
  const auto add = [&](Point arrow, Point number, float fontSize) {
    row.add(Sprite::create("rankUpTip.png"), arrow)->setScale(0.5F);
    row.add(Label::create(strf("%d", player.deltaRankNo), fontSize, kRiseColor), number);
  };
  if (kind == RankKind::kOwn) add({14, 13}, {33, 12}, 15);
  if (kind == RankKind::kTop) add({103, 16}, {103, 34}, 17);
  if (kind == RankKind::kRising) {
    add({81, 15}, {103, 15}, 15);
    addNumber(row, player.currentRankNo, {100, 35}, 0.4F);
  }
}

void addName(Node& row, const topRankBean& player, float x, bool colored) {
  const bool allied = !player.unionName.empty();
  Label* name = colored || allied ? MyUtil::getVipColorLabel(player.nickname, 20, player.vipExperience)
                                  : Label::create(player.nickname, 20);
  // The union's name takes the lower part of the row, so the nickname moves up from 25 to 33.
  row.addAnchored(name, Anchor::Left, {x, allied ? 33 : kLine});
  if (allied) row.addAnchored(Label::create(strf("『%s』", player.unionName), 15, Color::Gray), Anchor::Left, {x, 12});
}

void addAmount(Node& row, const topRankBean& player) {
  if (!player.icon.empty()) {
    Sprite* icon = row.add(Social::createNamedPicture(player.icon), {kActivity.icon, kLine});
    icon->setScale(Social::meanFit(*icon, {35, 35}));
  }
  row.add(Label::create(player.amount, 20), {player.icon.empty() ? 590 : kActivity.figure, kLine});
}

}  // namespace

Node* createRow(const topRankBean& player, int kind) {
  const bool activity = kind >= RankKind::kActivity;
  const Columns& at = activity ? kActivity : kind == RankKind::kOwn ? kNarrow : kWide;
  const Size size{at.width, 50};
  const bool own = player.nickname == MyGameInfo::getInstance()->nickname;
  Node* row = NinePatch::create(own ? "topBeanBackHighLight.png" : "topBeanBack.png", size);
  // The callback stays empty until RankingTab::show sets it. That method tells buttons from plain
  // rows by casting to MenuItem.
  if (!activity) row = SpriteMenuItem::create(row, NinePatch::create("topBeanBackHighLight.png", size), {});
  row->setAnchorPoint(Anchor::TopLeft);

  const bool rose = player.deltaRankNo > 0;
  // In the own ranking the arrow and the gain take the lower part of this column, so the place
  // moves up to 35.
  addPlace(*row, player.rankNo, rose && kind == RankKind::kOwn ? Point{33, 35} : Point{at.place, kLine}, at.placeScale);
  if (rose) addRise(*row, player, kind);
  Social::addLevel(*row, {at.level, kLine}, player.experience);
  if (player.online) Social::addOnlineMark(*row, {at.online, kLine});
  addName(*row, player, at.name, !activity);
  row->add(MyUtil::getRankSprite(player.power), {at.badge, kLine})->setScale(0.5F);
  row->add(Label::create(MyUtil::getRankString(player.power), 20), {at.rank, kLine});
  if (activity) {
    addAmount(*row, player);
  } else {
    row->add(Sprite::create("powerIcon.png"), {at.icon, kLine})->setScale(0.5F);
    row->add(Label::create(strf("%d", static_cast<int>(player.power)), 20), {at.figure, kLine});
  }
  return row;
}

}  // namespace Rankings
