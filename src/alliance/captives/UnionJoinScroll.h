#pragma once

#include <vector>

#include "data/records/UnionRecords.h"
#include "framework/widgets/TQScrollView.h"

// A carousel of alliances, which comes to rest on an emblem and tells of that alliance. No screen uses it.
class UnionJoinScroll : public TQScrollView {
 public:
  static UnionJoinScroll* create(int priority, std::vector<UnionBean> alliances);
  UnionJoinScroll(int priority, std::vector<UnionBean> alliances);

  // The one in the middle; null for an empty list.
  const UnionBean* getSelectUnion() const;
  void setPosition(Point position) override;

 private:
  void decelerate() override;
  // The index that is in the middle, with its fraction.
  float getFocus() const { return -getPositionX() / spacing_; }

  std::vector<UnionBean> alliances_;
  float spacing_;
  std::vector<Ref<Node>> emblems_;
  std::vector<Ref<Node>> infos_;
};
