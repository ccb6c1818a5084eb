/*
 * Runs the sale of supplies during an attack, from request to payment. An offer from the server
 * sends a plane across the scene, which drops a box; a tap on the box opens the contents, and the
 * button there buys. Buying, declining and running short of resources all end in the same
 * withdrawal, after which later offers are ignored. The plane, the contents panel and the dialogs
 * are children of the parent, so this node must be in the scene before an offer is shown.
 */
#include "battle/attack/GiftBox.h"

#include "data/MyGameInfo.h"
#include "data/Sheets.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/dialogs/Overlays.h"
#include "framework/dialogs/Tips.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/TouchPriority.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace {

// The "type" of a "gift.buy".
constexpr int kDecline = 0;
constexpr int kBuy = 1;

constexpr int kPanelZ = 100;

void addGoods(Node& panel, const ShopOffer& offer) {
  // Goes by the shorter list, so an icon without a description, or the reverse, is left out.
  for (size_t i = 0; i < std::min(offer.rewardIcons.size(), offer.rewardDescs.size()); ++i) {
    // Two columns, filled row by row, each item appearing 0.4 seconds after the last. Item 3 is in
    // row 1 and column 1, at (40, -10), and starts after 1.2 seconds.
    const size_t row = i / 2;
    const Point place{-210 + 250 * static_cast<float>(i % 2), 70 - 80 * static_cast<float>(row)};
    const float delay = 0.4F * static_cast<float>(i);

    Sprite* icon = panel.add(Sprite::create(offer.rewardIcons[i]), place);
    // Fits the icon into 75 by 75. The lower bound of 1 prevents a division by zero for an empty
    // picture.
    const float fit = std::min(75 / std::max(icon->getWidth(), 1.F), 75 / std::max(icon->getHeight(), 1.F));
    icon->setScale(0);
    icon->runAction(act::sequence({act::delay(delay), act::easeBackOut(act::scaleTo(0.3F, fit))}));

    Label* name = Label::create(offer.rewardDescs[i], 25, {220, 200, 126});
    fadeInAfter(panel.addAnchored(name, Anchor::Left, place + Point{50, 0}), delay + 0.2F, 0.2F);
  }
}

Node* createContentsPanel(const ShopOffer& offer, MenuCallback onBuy) {
  // Comes before the goods, whose icons may be in these textures.
  for (const std::string& texture : offer.textures) MyUtil::addTexture(texture);

  Layer* panel = MyUtil::getTitleBack(600, 450, "物 资");
  panel->add(Label::create("\n你获得以下物资\n", 25, DialogColor::kText), {0, 160});
  addGoods(*panel, offer);

  panel->add(Label::create("花 费:", 28), {-200, -130});
  // A tag without an icon leaves just the number.
  if (Sprite* icon = MyUtil::getResourceIcon(offer.resourceTag)) panel->add(icon, {-125, -130})->setScale(0.7F);
  panel->addAnchored(Digits::kNumber6.label(offer.cost), Anchor::Left, {-95, -130})->setColor(DialogColor::kGold);

  MyPriorityMenu* menu = panel->add(MyPriorityMenu::create(TouchPriority::Confirm), {});
  MenuItem* buy = menu->add(createButton({"metalButton.png", "metalButtonP.png"}, std::move(onBuy)), {150, -130});
  buy->add(Label::create("领 取", 24, {220, 200, 30}), buy->getContentSize().center());
  menu->add(createCloseCross(MyUtil::dismiss), {290, 215});
  menu->addChild(TQShieldTouchMenuItem::create(winSize()));
  return panel;
}

}  // namespace

void GiftBox::toDisplayGiftPlane() { MyHttpConnection::getInstance()->sendGetGiftContentList(0); }

void GiftBox::displayGiftPlane(const ShopOffer& offer) {
  // Ignores an offer that arrives after the box was closed, and a second one while the first still
  // stands.
  if (closed_ || offer_) return;
  offer_ = offer;
  Audio::playEffect("sounds/sfx_deployPlane.mp3");
  const auto [width, height] = winSize();
  const Point drop{width * 0.75F, height * 0.75F};
  Sprite* plane = getParent()->add(Sprite::create("soldiers/plane.png"), {}, 2);
  // The plane belongs to the parent and can outlive this node, so the drop is guarded by it.
  plane->runAction(act::sequence({act::moveTo(1.5F, drop), act::call(guarded(this, [this, drop] { dropBox(drop); })),
                                  act::moveTo(0.5F, {width + plane->getWidth(), height + plane->getHeight()}),
                                  TQRemoveFromParentsAction::create()}));
}

void GiftBox::dropBox(Point from) {
  // The offer may have been withdrawn during the 1.5 seconds that the plane needs to get here.
  if (!offer_) return;
  box_ = add(MyPriorityMenu::create(TouchPriority::Hud), {});
  MenuItem* item = box_->add(createGreyingButton("ui/chunjie.png", [this] { doDisplayGiftContentUI(); }), from);
  item->setScale(0.5F);
  const auto giftBoxRepeatScale = [](Node* box) {
    box->runAction(act::repeatForever(act::sequence({act::scaleTo(0.3F, 0.95F), act::scaleTo(0.3F, 1)})));
  };
  // Falls by half the window's height and 20 more: in a window 640 high, from 480 to 140.
  Action* fall = act::easeIn(act::moveBy(0.15F, {0, -winCenter().y - 20}), 2);
  // The endless pulse must wait for the landing, as both change the scale.
  item->runAction(act::sequence({act::spawn({fall, act::scaleTo(0.15F, 1)}), act::call(giftBoxRepeatScale)}));
}

void GiftBox::doDisplayGiftContentUI() {
  playClick();
  if (!offer_) return;
  Node* panel = createContentsPanel(*offer_, guarded(this, &GiftBox::toSureBuyGiftList));
  contents_ = getParent()->add(panel, winCenter(), kPanelZ);
}

void GiftBox::toSureBuyGiftList() {
  if (!offer_) return;
  // Running short counts as a refusal: the player is warned, and the server is told of the
  // decline.
  if (MyGameInfo::getInstance()->getResource(offer_->resourceTag) < static_cast<float>(offer_->cost)) {
    Audio::playEffect("sounds/sfx_error.wav");
    // Takes away an earlier tip first, so that the warning does not pile up on it.
    getParent()->removeChildByTag(DialogTag::kTip);
    MyUtil::showWarningDialog(
        "副官：\n\t\t指挥官，资源不足。资源是征战过程中不可缺少的部分，请指挥官平时多准备一点资源。");
    return removeGiftBox();
  }
  // Added to the parent, so it outlasts the withdrawal below and stays until the reply removes it.
  getParent()->addChild(MyUtil::getWaitLayer("正在领取物品"), kPanelZ);
  Audio::playEffect("sounds/sfx_updateBuilding.mp3");
  MyHttpConnection::getInstance()->sendBuyGiftCommodity(offer_->shopTag, kBuy);
  // Must follow the sending, which still reads the offer. The full removal would send a decline
  // after the purchase.
  withdraw();
}

void GiftBox::removeGiftBox() {
  // Without an offer there is nothing to decline, but the box is closed all the same, which turns
  // away one still on its way.
  if (offer_) MyHttpConnection::getInstance()->sendBuyGiftCommodity(offer_->shopTag, kDecline);
  withdraw();
}

void GiftBox::withdraw() {
  // Nothing here sets this back, so one node serves for one sale.
  closed_ = true;
  offer_.reset();
  if (box_) box_->removeFromParent();
  if (contents_) contents_->removeFromParent();
}

void GiftBox::onPurchaseReply(const TQMessage& reply) {
  Node& scene = *getParent();
  // Comes before the check for success, so that a failed purchase does not leave the wait layer
  // up.
  scene.removeChildByTag(DialogTag::kWait);
  if (!reply.succ) return scene.addChild(MyUtil::getCommonTipDialog(reply.msg), kPanelZ);

  const std::vector<std::string> price = TQUtil::Split(reply.msg, ":");
  if (price.size() < 2) return;
  // The reply holds the resource and the price: "2:300" takes 300 from resource 2. A negative
  // price counts as 0, so it can't add to the player's stock.
  MyGameInfo::getInstance()->changeResource(Decimal::toInt(price[0]), -std::max(Decimal::toInt(price[1]), 0));
  scene.addChild(MyUtil::getCommonTipDialog("物品已发送至奖励盒子。"), kPanelZ);
}
