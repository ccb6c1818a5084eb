#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class Label;
class Menu;
class MyMenuItem;
class TQScrollView;
class UnitBean;

// The panel on which the player borrows troops for a practice: any type, in tens, at any level that it has.
class ManoeuvreSelectArmyLayer : public Layer {
 public:
  static ManoeuvreSelectArmyLayer* create() { return make<ManoeuvreSelectArmyLayer>(); }
  ManoeuvreSelectArmyLayer();
  ~ManoeuvreSelectArmyLayer() override;

 private:
  struct Card {
    Ref<UnitBean> type;
    Ref<MyMenuItem> item;
    Ref<Node> cover;
  };

  struct Slot {
    Point place;
    Ref<Label> levelLabel;
    Ref<Label> countLabel;
    const Card* card = nullptr;  // null while it is empty
    int count = 0;
    int level = 10;
    Ref<Label> cardLevelLabel;
    std::vector<Ref<Node>> controls;  // what it has while it is filled
  };

  void addSlots();
  void addPrice();
  void addCards();
  void addBorder();

  void selectMoCard(const Card& card);
  void fill(Slot& slot, const Card& card);
  void cancelMoCard(Slot& slot);
  void addlvMoCard(Slot& slot);
  void sublvMoCard(Slot& slot);
  void fly(const Card& card, Point from, Point to);
  void refresh();
  void toManoeuvreTransitionScence();

  Ref<Menu> menu_;
  Ref<TQScrollView> list_;
  std::vector<Card> cards_;
  std::vector<Slot> slots_;  // the usable ones
  bool started_ = false;
};
