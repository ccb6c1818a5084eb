#pragma once

#include <vector>

class Node;
class ReplyRoutes;
class StartScene;
struct ShopOffer;

// The shop and the charge page.
namespace Shop {

void toShopCallBack(StartScene* scene);
void toDisplayHot(StartScene* scene, const std::vector<ShopOffer>& offers);
// A purchase has gone through: takes its price. Any scene will do.
void sureBuyResourceCallBack(Node* scene, int resourceType, int amount);
void toDisplayCharge(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace Shop
