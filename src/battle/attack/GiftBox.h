#pragma once

#include <optional>

#include "data/records/ShopRecords.h"
#include "engine/scene/Node.h"

struct TQMessage;

// The supplies for sale that a plane drops at the start of an attack. It lies at the scene's origin, and shows nothing
// until the server has made an offer.
class GiftBox : public Node {
 public:
  // Asks the server for an offer.
  void toDisplayGiftPlane();
  void displayGiftPlane(const ShopOffer& offer);
  // Declines the offer, and any that is still on its way.
  void removeGiftBox();
  void onPurchaseReply(const TQMessage& reply);

 private:
  void dropBox(Point from);
  void doDisplayGiftContentUI();
  void toSureBuyGiftList();
  void withdraw();

  std::optional<ShopOffer> offer_;
  Weak<Node> box_;
  Weak<Node> contents_;
  bool closed_ = false;
};
