#include "home/Shop.h"

#include "engine/core/Log.h"

namespace Shop {

void toShopCallBack(StartScene*) { unbuilt("Shop::toShopCallBack"); }

void toDisplayHot(StartScene*, const std::vector<ShopOffer>&) { unbuilt("Shop::toDisplayHot"); }

void sureBuyResourceCallBack(Node*, int, int) { unbuilt("Shop::sureBuyResourceCallBack"); }

void toDisplayCharge(StartScene*) { unbuilt("Shop::toDisplayCharge"); }

}  // namespace Shop
