#pragma once

#include "data/records/ShopRecords.h"
#include "framework/widgets/MyMenuItem.h"

class Sprite;

// One offer in the shop's list: its picture, name and price, and a button to buy it.
class MyShopCard : public MyMenuItem {
 public:
  using Handler = SenderCallback<MyShopCard*>;

  static constexpr Size kSize{420, 190};

  // Only a card with a script can be tapped for its details.
  static MyShopCard* create(const ShopOffer& offer, Handler onBuy, Handler onDetails);
  MyShopCard(const ShopOffer& offer, Handler onBuy, Handler onDetails);

  const ShopOffer& getOffer() const { return offer_; }
  // Null unless the offer is a scripted one.
  const BuildingCreator* getScript() const { return script_; }

  // Fresh copies of the card's parts, for the dialogs about it.
  Sprite* createPicture(Size box) const;
  Node* createBadge() const;
  Node* createStars(float scale, float spacing) const;
  MenuItem* createBuyButton(MenuCallback onTap) const;

  // One purchase fewer is left; with the last the card shows as bought.
  void countPurchase();
  void setBoughtInfo(bool enabled) { buyItem_->setEnabled(enabled); }
  // Greys the button without the bought mark.
  void withhold();

 private:
  ShopOffer offer_;
  const BuildingCreator* script_;
  Ref<SpriteMenuItem> buyItem_;
};

// The plate that says "buy".
SpriteMenuItem* createPurchaseButton(MenuCallback onTap);
// A resource's icon and an amount, from the node's origin to the right.
Node* createPriceTag(const ShopOffer& offer, float scale, Color color);
