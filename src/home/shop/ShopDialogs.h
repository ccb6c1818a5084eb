#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

class MyShopCard;

// The dialogs about one of the shop's cards. The caller adds them.
namespace ShopDialogs {

// Covers the list, whose lower-left corner is given.
Layer* createDetails(const MyShopCard& card, Point corner, MenuCallback onBuy);
// `onConfirm` has to close the dialog itself.
Layer* createPurchase(const MyShopCard& card, MenuCallback onConfirm, bool closable);
Layer* createGiftPurchase(const MyShopCard& card, MenuCallback onConfirm);

}  // namespace ShopDialogs
