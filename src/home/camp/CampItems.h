#pragma once

#include "framework/widgets/MyMenuItem.h"

class AtlasLabel;
class CreatorInfoBean;
class Label;
class ProgressTimer;

// One kind of troop in the training queue.
class QueueSlot : public SpriteMenuItem {
 public:
  QueueSlot(CreatorInfoBean* card, int index, int count, MenuCallback onTap);

  CreatorInfoBean* getCard() const { return card_; }
  void setCount(int count);
  void pulse();
  // Shades the part of the troop in training that is still to do; a gain is swept over a second.
  void showProgress(float fraction);
  void slideTo(int index);
  // Shrinks and removes itself.
  void leave();

 private:
  Ref<CreatorInfoBean> card_;
  Ref<AtlasLabel> count_;
  Ref<ProgressTimer> shade_;
  int index_;
};

// One of the player's cards in the camp, with the number of its troops that are ready.
class RecruitTile : public MyMenuItem {
 public:
  RecruitTile(CreatorInfoBean* card, bool named, MenuCallback onTap);

  CreatorInfoBean* getCard() const { return card_; }
  void showNewTroop();

 private:
  Ref<CreatorInfoBean> card_;
  Ref<Label> ready_;
};
