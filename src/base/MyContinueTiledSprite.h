#pragma once

#include <array>
#include <string>

#include "base/MyBuilding.h"

// The picture of a wall: a straight piece between two neighbours on one axis, and otherwise a post.
class MyContinueTiledSprite : public Sprite {
 public:
  static MyContinueTiledSprite* create(std::string stem) { return make<MyContinueTiledSprite>(std::move(stem)); }
  explicit MyContinueTiledSprite(std::string stem);

  // Joins it to the walls beside its building, at home or in battle, or loosens it from them.
  void updateLoc(bool joined);

 private:
  MyContinueTiledSprite* findNeighbour(Point step) const;
  void updateSprite();

  std::string stem_;
  std::array<bool, 4> joined_{};  // towards -x, +x, -y, +y
};

// A home wall, which its neighbours let go of while it is moved.
class MyContinueBuilding : public MyBuilding {
 public:
  using MyBuilding::MyBuilding;

  void selected() override;
  void unselected() override;
  void toReLoc() override;

 private:
  void join(bool joined);
};
