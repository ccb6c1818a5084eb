/*
 * Shows what filling the producers' stores would bring, and fills them when the player confirms.
 * createBoostPage sums the stores on the map for the figures, then adds the price and, if the
 * boost can be had, the confirm button. A tap on it runs sureBoostProduce, which takes the
 * diamonds, changes the producers and tells the server without waiting for a reply. The figures
 * are worked out once, when the page is made.
 */
#include "home/premium/BoostPage.h"

#include "base/BaseCodes.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"
#include "home/StartScene.h"
#include "home/premium/Producers.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace PremiumTools {
namespace {

constexpr Size kSize{500, 370};
constexpr Color kInk{255, 231, 19};
constexpr Color kRule{186, 173, 131};
// A price above this says that the boost comes once a day and cannot be bought.
constexpr int kHighestPrice = 1'000'000;
// Captions end here and values begin, from the frame's centre.
constexpr float kMargin = -40;

struct Stores {
  int64_t capacity = 0;
  int64_t stored = 0;
};

// Fractions are cut for each producer before the sum: two that hold 10.7 each give 20, not 21.
Stores sumStores(const MyMap& map, int resourceType) {
  Stores sum;
  for (const CollectState* producer : findProducers(map)) {
    if (producer->getResourceType() != resourceType) continue;
    sum.capacity += Decimal::truncate(producer->getMaxCapacity());
    sum.stored += Decimal::truncate(producer->getStored());
  }
  return sum;
}

void addCaption(Node* frame, std::string_view text, float y) {
  frame->addAnchored(Label::create(text, 25, kInk), Anchor::Right, {kMargin, y});
}

void addText(Node* frame, std::string_view text, float y) {
  frame->addAnchored(Label::create(text, 25, kInk), Anchor::Left, {kMargin, y});
}

// Returns the digits so that addPrice can give them another scale and colour.
Node* addAmount(Node* frame, int resourceType, int64_t amount, float y) {
  frame->add(MyUtil::getResourceIcon(resourceType), {kMargin + 18, y})->setScale(0.6F);
  Node* digits = frame->addAnchored(Digits::kNumber6.label(amount), Anchor::Left, {kMargin + 42, y});
  digits->setScale(0.7F);
  return digits;
}

void addFigures(Node* frame, const MyMap& map) {
  const Stores oil = sumStores(map, ResourceType::kOil);
  const Stores steel = sumStores(map, ResourceType::kIron);
  addCaption(frame, "预计产量：", 122);
  // The gain is the room still left in the stores: with a capacity of 5000 and 1200 stored, 3800
  // is shown.
  addAmount(frame, ResourceType::kOil, oil.capacity - oil.stored, 122);
  addAmount(frame, ResourceType::kIron, steel.capacity - steel.stored, 89);
  addCaption(frame, "最大产量：", 50);
  addAmount(frame, ResourceType::kOil, oil.capacity, 50);
  addAmount(frame, ResourceType::kIron, steel.capacity, 17);

  const auto capacity = static_cast<double>(oil.capacity + steel.capacity);
  // The empty part of both resources taken together: 2500 stored of 10000 gives 75.0%. A map
  // without such producers has a capacity of 0 and would divide by zero, so it counts as 0%.
  const double empty = capacity > 0 ? 1 - static_cast<double>(oil.stored + steel.stored) / capacity : 0;
  addCaption(frame, "生产比：", -20);
  addText(frame, strf("%.1f%%", empty * 100), -20);
  frame->add(createBlock(kRule, {250, 2}), {0, -43});
}

void addPrice(Node* frame, bool free, int price) {
  constexpr float kY = -69;
  // Here no price is shown at all, and `free` tells whether today's use is still left. A price of
  // exactly 1000000 still counts as a real one.
  if (price > kHighestPrice) {
    frame->add(Label::create(free ? "每日一次极速" : "今日已使用(每日用一次)", 25, kInk), {0, kY});
    return;
  }
  addCaption(frame, "花费：", kY);
  if (free) return addText(frame, "今日首次免费", kY);
  Node* digits = addAmount(frame, ResourceType::kDiamond, price, kY);
  digits->setScale(0.75F);
  digits->setColor(kInk);
}

void sureBoostProduce(StartScene* scene, int price, MenuItem* button) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  // Switched off before anything is paid, so that a second tap does not pay again.
  button->setEnabled(false);
  if (price > 0) {
    // Checked before any change: when diamonds are short, nothing has been taken, filled or sent.
    if (player.getDiamond() < static_cast<float>(price)) {
      return scene->addChild(MyUtil::getNoResourceDialog(scene, ResourceType::kDiamond), 2);
    }
    player.changeResource(ResourceType::kDiamond, -price);
  }
  // The map is changed here at once; the request that follows carries neither the price nor the
  // amounts.
  for (CollectState* producer : findProducers(*scene->getMap())) producer->setCapacity(producer->getMaxCapacity(), 0);
  Audio::playEffect(Sound::kUpgrade);
  MyHttpConnection::getInstance()->sendSureBoost();
  MyUtil::dismiss(button);
}

}  // namespace

Node* createBoostPage(StartScene* scene, bool free, int price) {
  // Frame and menu share this point, so that the buttons stay on the frame. It is 50 right of the
  // window's centre, which leaves more room for the girl on the left.
  const Point middle = winCenter() + Point{50, 0};
  Layer* page = Layer::create();
  Node* frame = page->add(MyUtil::getTitleBack(kSize.width, kSize.height, "极速生产"), middle);
  // The picture ends at her waist: she stands on the window's foot, not in the air over the map.
  frame->addAnchored(Sprite::create("girl.png"), Anchor::Bottom, {-kSize.width / 2 - 40, -middle.y});
  addFigures(frame, *scene->getMap());
  addPrice(frame, free, price);
  frame->add(createBlock(kRule, {400, 1}), {0, -95});
  frame->add(createBlock(kRule, {400, 4}), {0, -101});

  auto* menu = page->add(MyPriorityMenu::create(TouchPriority::Popup), middle);
  // Once the daily boost is used there is nothing to confirm: with a price of 2000000 and `free`
  // false, the page has only its close cross.
  if (free || price <= kHighestPrice) {
    const auto boost = [scene, price](MenuItem* button) { sureBoostProduce(scene, price, button); };
    menu->add(createButton(kConfirmLook, boost), {0, -137})->setScale(0.9F);
  }
  menu->add(createCloseCross([scene] { scene->quitCreator(); }), kSize.center());
  menu->add(TQShieldTouchMenuItem::create(kSize), {});
  return page;
}

}  // namespace PremiumTools
