#pragma once

#include "base/MyCard.h"
#include "data/records/CreatorInfoBean.h"

// One of the player's troop cards: portrait, name in the colour of its tier, level, and a star for each grade of
// rarity.
class MyUnitCard : public MyCard {
 public:
  static constexpr int kPortraitTag = 22;
  static constexpr int kLevelTag = 102;

  // The card must have a unit type.
  static MyUnitCard* create(CreatorInfoBean* card, MenuCallback onTap);
  MyUnitCard(CreatorInfoBean* card, MenuCallback onTap);

  CreatorInfoBean* getCard() const { return card_; }
  // A card of the same type. Shows its level.
  void setCard(CreatorInfoBean* card);
  int getLevel() const { return card_->getLevel(); }
  // Pays oil for the next level, which the troop card itself gains only by experience. No button leads here at present.
  void updateCallBack();

 private:
  Ref<CreatorInfoBean> card_;
  Ref<Label> levelLabel_;
};
