#pragma once

#include "data/records/CreatorInfoBean.h"
#include "engine/scene/MenuItem.h"

class AtlasLabel;
class MyBattleMap;
class MyUnit;
class Sprite;

// A card in the deploy bar. It turns a tap on the map into a troop: from the card's trained stock first, and then for
// oil, as far as a gauge allows that refills by one each second. This standard kind needs a free tile.
class MyDeployButton : public SpriteMenuItem {
 public:
  static constexpr int kHighestFreeCost = 1;

  // The kind of button that the card's type asks for; null for a card without a type. The callback is for picking it.
  static MyDeployButton* getDeployButton(CreatorInfoBean* card, MenuCallback onPicked);
  // The standard kind.
  static MyDeployButton* create(CreatorInfoBean* card, MenuCallback onPicked);
  MyDeployButton(CreatorInfoBean* card, MenuCallback onPicked);
  ~MyDeployButton() override;

  CreatorInfoBean& getCard() const { return *card_; }
  bool isReinforcement() const { return card_->isReinforcement(); }
  int getDeployCount() const { return deployCount_; }
  int getOilSpent() const { return oilSpent_; }

  // What the map asks of its current button. Points are in map space; true takes the touch away from the panning.
  virtual bool mapTouchBean(Point /*point*/, MyBattleMap& /*map*/) { return false; }
  virtual bool mapTouchMove(Point /*point*/, MyBattleMap& /*map*/, float /*moved*/) { return false; }
  // The troop to put down, or null. The cost is the tile's, and -1 off the map.
  virtual MyUnit* mapTouchEnd(Point point, MyBattleMap& map, int cost, bool inReach);
  // The touch has become a pan or a pinch.
  virtual void mapTouchCancel() {}

  // Pays for a troop and makes it; null, with the error sound, when it cannot.
  MyUnit* deployUnit();
  // Tells the server of the troop just deployed, for the battles that use troops up.
  void reportDeployment();

  // Shows the card's stock or, once that is gone, the price. A card that cannot be paid for is then spent: it is
  // covered and leaves the player's state.
  void flushDisplay();
  void flushTextureDisplay();

  void selected() override;

 private:
  bool canBeBought() const { return card_->getExperience() != 0 && !isReinforcement(); }
  bool pay();
  void showPrice(Point iconPosition, float fontSize);
  void retire();
  void setGauge(float gauge);

  Ref<CreatorInfoBean> card_;
  Ref<Sprite> portrait_;
  Ref<Sprite> shade_;
  Ref<AtlasLabel> stockLabel_;  // null once the stock is gone
  float gauge_;
  int oilCost_ = 0;  // 0 while there is stock
  int oilSpent_ = 0;
  int deployCount_ = 0;
};
