#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class AtlasLabel;

// A fill cropped over a back, both with their corner at the bar's origin. Setting the content size stretches both.
class TQProgressBar : public Layer {
 public:
  static constexpr int kBackTag = 10;

  static TQProgressBar* create(Sprite* fill, Sprite* back);
  TQProgressBar(Sprite* fill, Sprite* back);

  // A fraction; the picture shows it held to 0...1.
  void updatePercentage(float fraction);
  float getPercentage() const { return fraction_; }
  Sprite* getUpSprite() const { return fill_; }

  void setContentSize(Size size) override;
  void setColor(Color color) override { fill_->setColor(color); }
  Color getColor() const override { return fill_->getColor(); }
  void setOpacity(uint8_t opacity) override;
  uint8_t getOpacity() const override { return fill_->getOpacity(); }

 private:
  Ref<Sprite> fill_;
  Ref<Sprite> back_;
  Rect fullRect_;
  float fraction_ = 100;
};

// A bar with a level number above it.
class MyLevelBar : public TQProgressBar {
 public:
  static MyLevelBar* create(Sprite* fill, Sprite* back, Size size);
  MyLevelBar(Sprite* fill, Sprite* back);

  void setLevel(int level);
  int getLevel() const { return level_; }
  void levelUp() { setLevel(level_ + 1); }

  void setContentSize(Size size) override;

 private:
  Ref<AtlasLabel> label_;
  int level_ = 1;
};

// A bar with "value/capacity" on it.
class MyProgressBar : public TQProgressBar {
 public:
  static MyProgressBar* create(Sprite* fill, Sprite* back, int capacity);
  MyProgressBar(Sprite* fill, Sprite* back, int capacity);

  // Despite the name it sets the value, held to the capacity.
  void setCapacity(int value);

 private:
  Ref<AtlasLabel> label_;
  int capacity_;
  Size barSize_;
};

// A health bar of one picture, anchored at its left end.
class MyXueTiao : public Sprite {
 public:
  static MyXueTiao* create(std::string_view picture);
  explicit MyXueTiao(std::string_view picture);

  void updatePercentage(float fraction);
  float getPercentage() const { return fraction_; }

 private:
  Rect fullRect_;
  float fraction_ = 100;
};
