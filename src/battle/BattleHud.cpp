/*
 * Builds the pieces that lie over a battle map and places them by the window's size. Both
 * commanders' cards come from one layout written for the left side, which Mirror turns round for
 * the right. The resource bar is one picture, cut after the wells that are wanted, with the
 * player's counters set over them at the same pitch. The start banner and the attack icon remove
 * themselves when their actions end, while LootPanel stays and gives out its counters by resource
 * type.
 */
#include "battle/BattleHud.h"

#include <algorithm>
#include <vector>

#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "data/rules/Ranks.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Icons.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/Shapes.h"
#include "home/PlayerHud.h"

namespace BattleHud {
namespace {

// Lays a card out from the window's edge inwards, whichever edge that is.
struct Mirror {
  Sprite* picture(std::string_view name) const {
    Sprite* sprite = Sprite::create(name);
    sprite->setFlipX(side == Side::Right);
    return sprite;
  }

  template <class T>
  T* add(Node* parent, T* child, Point anchor, Point place) const {
    if (side == Side::Left) return parent->addAnchored(child, anchor, place);
    // On a parent 300 wide, a child anchored Left at x 120 becomes one anchored at its right edge
    // at x 180; heights stay as they are.
    return parent->addAnchored(child, {1 - anchor.x, anchor.y}, {parent->getWidth() - place.x, place.y});
  }

  Side side;
};

}  // namespace

Commander Commander::player() {
  const MyGameInfo& info = *MyGameInfo::getInstance();
  return {info.avatar, info.nickname, info.getPower(), info.vipExperience, info.unionBean.name, info.unionBean.emblem};
}

// The player state must already hold this opponent, since `base` gives only the VIP experience and
// the alliance.
Commander Commander::enemy(const BattleBase& base) {
  const MyGameInfo& info = *MyGameInfo::getInstance();
  return {info.enemyAvatar,   info.enemyNickname,  info.enemyPower,
          base.vipExperience, base.unionBean.name, base.unionBean.emblem};
}

Sprite* createCommanderCard(const Commander& commander, Side side) {
  const Mirror mirror{side};
  Sprite* card = mirror.picture("avatar.png");
  const auto [width, height] = card->getContentSize();
  card->setPosition({side == Side::Left ? width / 2 : winSize().width - width / 2, winSize().height - height / 2});

  const std::string avatar = commander.avatar.empty() ? MyGameInfo::kDefaultAvatar : commander.avatar;
  mirror.add(card, mirror.picture(avatar), Anchor::TopLeft, {0, height});
  if (commander.nickname.empty()) return card;

  mirror.add(card, MyUtil::getVipColorLabel(commander.nickname, 18, commander.vipExperience), Anchor::Top,
             {137, height - 6});
  mirror.add(card, Label::create(MyUtil::getRankString(commander.power), 20), Anchor::Left, {120, height - 44});
  mirror.add(card, MyUtil::getRankSprite(commander.power), Anchor::Center, {100, height - 44})->setScale(0.4F);

  if (!commander.unionName.empty()) {
    Sprite* plate = mirror.add(card, mirror.picture("unionAvatar.png"), Anchor::Left, {0, -17});
    const float middle = plate->getHeight() / 2;
    mirror.add(plate, Label::create(commander.unionName, 19), Anchor::Center, {102, middle});
    if (!commander.emblem.empty()) {
      // Placed mirrored but not flipped, so an emblem looks the same on both sides.
      mirror.add(plate, Sprite::create(commander.emblem), Anchor::Center, {22, middle + 2})->setScale(0.3F);
    }
  }
  return card;
}

Sprite* createResourceBarPicture(int wells) {
  constexpr int kAllWells = 4;
  Sprite* bar = Sprite::create("resourseBar.png");
  if (wells >= kAllWells) return bar;
  // The picture's first wells, closed by its own right end.
  constexpr float kWellPitch = 103;
  constexpr float kEnd = 30;
  // Between a well and the next icon.
  const float cut = kWellPitch * static_cast<float>(wells) + 2.5F;
  // Read before the first cut, because the end piece is measured from the full picture. Two wells
  // give a cut of 103 * 2 + 2.5 = 208.5, then the last 30 of the picture, and a bar 238.5 wide.
  const Rect whole = bar->getTextureRect();
  bar->setTextureRect({whole.minX(), whole.minY(), cut, whole.size.height});
  Sprite* end = bar->addAnchored(Sprite::create("resourseBar.png"), Anchor::BottomLeft, {cut, 0});
  end->setTextureRect({whole.maxX() - kEnd, whole.minY(), kEnd, whole.size.height});
  // The size must take in the end piece, because createResourceBar centres the bar by it.
  bar->setContentSize({cut + kEnd, whole.size.height});
  return bar;
}

Sprite* createResourceBar(float counterScale, Wells wells) {
  // In the order of the picture's wells from the left, since the counters are set out in this
  // order and the picture is cut by their number.
  std::vector<int> shown = {ResourceType::kOil, ResourceType::kIron};
  if (wells == Wells::All) shown.insert(shown.end(), {ResourceType::kGlory, ResourceType::kDiamond});
  Sprite* bar = createResourceBarPicture(static_cast<int>(shown.size()));
  bar->setScale(1.25F);
  bar->setAnchorPoint(Anchor::Top);
  bar->setPosition({winCenter().x, winSize().height});
  bar->setZOrder(kZ + 1);

  // Only six digits fit at the larger size, and loot will be added; the counters share one size.
  const MyGameInfo& info = *MyGameInfo::getInstance();
  const bool wide = std::ranges::any_of(shown, [&info](int type) { return info.getResource(type) >= 500'000; });
  // With 600,000 of one resource a scale of 0.7 drops to 0.52 for the whole bar, while 0.5 stays
  // 0.5.
  const float scale = wide ? std::min(counterScale, 0.52F) : counterScale;
  float x = 27;
  for (const int type : shown) {
    bar->addAnchored(PlayerHud::getInstance()->getCounter(type), Anchor::Left, {x, 14})->setScale(scale);
    x += 103;
  }
  return bar;
}

Sprite* createStarsPanel() {
  Sprite* panel = Sprite::create("destroyBack.png");
  panel->setPosition({80, winSize().height - 160});
  const float middle = panel->getWidth() / 2;
  panel->add(Label::create("战果", 21), {middle, 48});
  for (const float offset : {-35.F, 0.F, 35.F})
    panel->add(Sprite::create("destroyStarEmpty.png"), {middle + offset, 20});
  return panel;
}

void showStartBanner(Node& parent, std::string_view title) {
  const float width = winSize().width;
  // Band, words and lights go together after 2 seconds: 1.5 of waiting and 0.5 of fading for the
  // first two, 0.5 + 1 + 0.5 for the lights.
  const auto vanishAfter = [](Action* first) {
    return act::sequence({first, act::fadeTo(0.5F, 0), TQRemoveFromParentsAction::create()});
  };
  parent.add(createBlock(Color::Black, {width, 300}, 125), winCenter(), 1)->runAction(vanishAfter(act::delay(1.5F)));
  Sprite* words = parent.add(Sprite::create(title), winCenter(), 1);
  words->setScale(2);
  words->runAction(vanishAfter(act::delay(1.5F)));

  for (const float heading : {1.F, -1.F}) {
    Sprite* light = Sprite::create("tipWarningLight.png");
    // Heading 1 starts beyond the left edge, 150 below the centre, and sweeps right; heading -1 is
    // the same point reflected in the centre, so it starts at the right, 150 above, turned upside
    // down.
    parent.add(light, winCenter() - Point{width / 2 + light->getWidth(), 150} * heading, 1);
    light->setAnchorPoint(Anchor::Bottom);
    light->setScale(4);
    light->setRotation(heading > 0 ? 0 : 180);
    light->runAction(vanishAfter(act::sequence({act::delay(0.5F), act::moveBy(1, {heading * width, 0})})));
  }
}

void showAttackedIcon(Node& scene) {
  Audio::playEffect("sounds/sfx_beattack.mp3");
  Sprite* icon = scene.add(Sprite::create("newRecord.png"), {winCenter().x - 200, winSize().height - 50}, 49);
  icon->setScale(5);
  icon->setOpacity(125);
  // The spawn lasts as long as its longer part, 0.8 seconds, so the icon is at full opacity from
  // 0.5 to 0.8 and gone at 1.8.
  icon->runAction(act::sequence({act::spawn({act::easeElasticOut(act::scaleTo(0.8F, 1)), act::fadeTo(0.5F, 255)}),
                                 act::fadeOut(1), TQRemoveFromParentsAction::create()}));
}

}  // namespace BattleHud

LootPanel::LootPanel(bool belowAlliance) {
  const MyGameInfo& info = *MyGameInfo::getInstance();
  const struct {
    int type;
    float amount;
  } rows[] = {{ResourceType::kOil, info.robberOil},
              {ResourceType::kIron, info.robberIron},
              {ResourceType::kGlory, static_cast<float>(info.trophyGlory)},
              {ResourceType::kPower, static_cast<float>(info.trophyPower)}};

  setPosition({winSize().width, winSize().height - (belowAlliance ? 160.F : 120.F)});
  addAnchored(Label::create("可掠夺的资源", 21), Anchor::Left, {-175, 0});
  float y = 0;
  for (const auto& row : rows) {
    y -= 45;
    add(MyUtil::getHideResourceIcon(row.type), {-164, y})->setScale(0.7F);
    MyAtlasNumber* counter = addAnchored(MyAtlasNumber::create(), Anchor::Left, {-140, y});
    // getCounter finds the row by this tag, so a type may appear in the rows only once.
    counter->setTag(row.type);
    counter->setScale(0.9F);
    counter->setNumberNoFx(row.amount);
  }
}

LootPanel::~LootPanel() = default;

MyAtlasNumber* LootPanel::getCounter(int resourceType) const { return getChildByTag<MyAtlasNumber>(resourceType); }
