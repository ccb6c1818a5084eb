/*
 * Shows one unit beside its description or its strengthening page, and carries out the
 * strengthening. The card is taken out of the grid and flown to the left; when it lands, the
 * frame, the two tabs and the return button spring in. The tabs swap the single page through
 * showPage. A confirmed upgrade takes the price, raises the card's experience, tells the rest of
 * the game and the server, and rebuilds the page from the new level.
 */
#include "home/army/UnitView.h"

#include <algorithm>

#include "base/BaseCodes.h"
#include "battle/UnitCardInfo.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/rules/ArmyPrices.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Icons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/StartScene.h"
#include "home/army/ArmyCard.h"
#include "home/cards/CardPanel.h"
#include "net/connection/MyHttpConnection.h"

namespace {

using UnitCardInfo::kTextColor;

constexpr Point kCardPlace{120, 444};
constexpr float kCardScale = 1.2F;

// Waits, then moves with an elastic overshoot. The caller must already have put the node where the
// movement should begin.
void springTo(Node* node, Point place, float seconds, float delay = 0.4F) {
  node->runAction(act::sequence({act::delay(delay), act::easeElasticOut(act::moveTo(seconds, place), 0.7F)}));
}

// The card draws back, flies, and overshoots.
Action* createFlight(Point from) {
  const auto leg = [](Point place, float scale) {
    return act::spawn({act::moveTo(0.5F, place), act::scaleTo(0.5F, scale)});
  };
  // Two legs of half a second that meet halfway in place and scale. From (520, 244) the card
  // passes (320, 344) at 1.1 and lands on (120, 444) at 1.2.
  return act::sequence({act::easeBackIn(leg((from + kCardPlace) / 2, (1 + kCardScale) / 2)),
                        act::easeBackOut(leg(kCardPlace, kCardScale))});
}

// Anchored at its top-left corner.
Sprite* getArmyKuang() {
  Sprite* top = Sprite::create("armykuangtop.png");
  top->setAnchorPoint(Anchor::TopLeft);
  top->setScale(1.25F);
  const Sprite* left = top->addAnchored(Sprite::create("armykuangleft.png"), Anchor::TopLeft, {});
  top->addAnchored(Sprite::create("armykuangright.png"), Anchor::TopRight, {top->getWidth(), 0});
  // The side pieces hang from the lower edge of the top piece, so the bottom piece goes one side's
  // height below that edge.
  top->addAnchored(Sprite::create("armykuangbottom.png"), Anchor::TopLeft, {0, -left->getHeight()});
  return top;
}

// Gives the x at which the digits end.
float addLevel(Node* page, int level, Point place) {
  Node* digits = page->addAnchored(Digits::kLevelUp.label(level), Anchor::Left, place);
  digits->setScale(1.2F);
  // The bounding box includes the scale of 1.2, so the result is the edge as drawn and the next
  // icon can be placed from it.
  return place.x + digits->getBoundingBox().size.width;
}

void addCost(Node* page, const ArmyPrices::Cost& cost, Point place) {
  Sprite* icon = page->add(MyUtil::getResourceIcon(cost.resourceType), place);
  // Diamond icons are brought to a height of 37 whatever their picture's size: one 74 high is
  // scaled by 0.5.
  icon->setScale(cost.resourceType == ResourceType::kDiamond ? 37 / icon->getHeight() : 0.8F);
  page->addAnchored(Label::create("花费:", 20, kTextColor), Anchor::Left, place + Point{30, 0});
  MyAtlasNumber* amount = page->addAnchored(MyAtlasNumber::create(), Anchor::Left, place + Point{85, 0});
  amount->setNumberNoFx(static_cast<float>(cost.amount));
  amount->setColor(kTextColor);
  // Amounts above ten million are drawn smaller; exactly ten million keeps full size.
  if (cost.amount > 10'000'000) amount->setScale(0.8F);
}

}  // namespace

void UnitView::toArmyInfoInfo(StartScene* scene, CardPanel* panel, ArmyCard* card) {
  playClick();
  panel->freeze();
  // The view is made before the panel's grid is dismissed, because its constructor still needs the
  // card's place in that grid. The grid goes 0.4 seconds later, while the card is in flight.
  panel->addChild(make<UnitView>(scene, card), 3);
  panel->runAction(act::sequence({act::delay(0.4F), act::call([panel] { panel->dismissDisplayArmyLayer(); })}));
}

UnitView::UnitView(StartScene* scene, ArmyCard* card) : scene_(scene), card_(card) {
  // Worked out before the card leaves its parent, since afterwards there is no parent to ask. The
  // card_ reference keeps the card alive in between.
  const Point from = card->getPosition() + card->getParent()->getPosition();
  card->removeFromParent();
  add(card, from, 2)->runAction(act::sequence({createFlight(from), act::call([this] { toRunInfoAction(); })}));
}

void UnitView::toRunInfoAction() {
  const float width = winSize().width;
  Sprite* frame = add(getArmyKuang(), {width + 60, 580});
  // Replaces the horizontal part of the frame's 1.25 scale. With its left edge at 232, the frame
  // ends 14 short of the right side of the screen.
  frame->setScaleX((width - 246) / frame->getWidth());
  springTo(frame, {232, 580}, 1);

  auto* tabs = TQRadioMenu::create(TouchPriority::Popup);
  const auto addTab = [tabs](ButtonLook look, MenuCallback onTap, float y, float seconds) {
    // Both tabs start close to where the card has landed and drop from there to their own heights.
    MenuItem* tab = tabs->add(createButton(look, std::move(onTap)), {132, 438});
    tab->setScale(1.1F);
    springTo(tab, {132, y}, seconds);
  };
  addTab(
      {"armyinfobuttonP.png", "armyinfobutton.png"}, [this] { toInfoInfoCallBack(); }, 238, 0.8F);
  addTab(
      {"armyinfostrenthenbuttonP.png", "armyinfostrenthenbutton.png"}, [this] { toInfoStrenthenCallBackSimple(); }, 110,
      1.049F);
  add(tabs, {}, 1);

  MenuItem* back = createButton({"armyreturnbutton.png", "armyreturnbuttonP.png"},
                                [scene = scene_] { scene->toArmyCallBackSimple(); });
  back->setScale(1.25F);
  add(MyPriorityMenu::create(TouchPriority::Hud), {}, -1)->addAnchored(back, Anchor::Top, {width + 60, 640});
  springTo(back, {width - 170, 640}, 0.9F, 0.5F);
}

void UnitView::showPage(Node* page) {
  // Empty on the first call; later the old page is taken off before the new one is kept.
  if (page_) page_->removeFromParent();
  page_ = page;
  addChild(page, 1);
}

void UnitView::toInfoInfoCallBack() {
  Node* description = UnitCardInfo::getUnitCardDesc(*card_->getCard(), false);
  // The description arrives already in its final place. That is noted, then the node is moved off
  // to the right so it can spring back.
  const Point place = description->getPosition();
  description->setPositionX(winSize().width + 638);
  showPage(description);
  springTo(description, place, 1);
}

// Builds the page anew from the card's current level, so it also serves as the refresh after an
// upgrade. At the maximum level it ends with a notice, without costs or a button.
void UnitView::toInfoStrenthenCallBackSimple() {
  playClick();
  const int level = card_->getLevel();
  const float left = winCenter().x - 155;
  constexpr float kLevelY = 205;

  Layer* page = Layer::create();
  page->addChild(UnitCardInfo::getUnitCardDesc(*card_->getCard(), true));
  page->add(Sprite::create("levelIcon.png"), {left, kLevelY})->setScale(0.7F);
  const float levelEnd = addLevel(page, level, {left + 30, kLevelY});
  if (level >= card_->getUnit().getMaxLevel()) {
    page->add(Label::create("已经达到最大等级", 35, kTextColor), {left + 235, 125});
    return showPage(page);
  }

  page->add(Sprite::create("updateTipIcon.png"), {levelEnd + 30, kLevelY})->setScale(1.4F);
  addLevel(page, level + 1, {levelEnd + 60, kLevelY});
  // One line per cost, 52 apart: the first at y 145, the second at 93.
  for (float y = 145; const ArmyPrices::Cost& cost : ArmyPrices::strengthen(card_->getUnit(), level)) {
    addCost(page, cost, {left, std::exchange(y, y - 52)});
  }
  MenuItem* button = createButton({"armyinfoinnerstrenthenbutton.png", "armyinfoinnerstrenthenbuttonP.png"},
                                  [this] { toSureStrenthenSimple(); });
  page->add(MyPriorityMenu::create(TouchPriority::Popup, {button}), {left + 420, 120});
  showPage(page);
}

// Nothing is spent until each cost has been found affordable, so a shortage of the second resource
// leaves the first untouched.
void UnitView::toSureStrenthenSimple() {
  MyGameInfo& player = *MyGameInfo::getInstance();
  // The level and price are read after this, so they follow the card held now and not the one the
  // page was drawn from.
  card_->refresh();
  const UnitBean& unit = card_->getUnit();
  const int level = card_->getLevel();
  const std::vector<ArmyPrices::Cost> costs = ArmyPrices::strengthen(unit, level);
  const auto lacking = std::ranges::find_if(costs, [&player](const ArmyPrices::Cost& cost) {
    return player.getResource(cost.resourceType) < static_cast<float>(cost.amount);
  });
  if (lacking != costs.end()) {
    // Diamonds have a notice of their own; the other resources share notice 0.
    const int notice = lacking->resourceType == ResourceType::kDiamond ? ResourceType::kDiamond : 0;
    scene_->addChild(MyUtil::getNoResourceDialog(scene_, notice), 2);
    Audio::playEffect(Sound::kError);
    return;
  }

  for (const ArmyPrices::Cost& cost : costs) player.changeResource(cost.resourceType, -cost.amount);
  Audio::playEffect(Sound::kUpgrade);
  // One point past the value for the current level is what carries the card into the next: if that
  // value is 500, the card gets 501.
  card_->getCard()->setExperience(MyUtil::getExperienceByUnitLevel(level, unit.rarity) + 1);
  card_->refresh();
  // Sent after the card has changed, so listeners that look at it see the new level.
  UpdateArmyMessage::create(unit.cardId, level, level + 1)->sendMsg();
  // Carries the card's id alone, and the page is rebuilt without waiting for an answer.
  MyHttpConnection::getInstance()->sendUpdateArmyId(unit.cardId);
  toInfoStrenthenCallBackSimple();
}
