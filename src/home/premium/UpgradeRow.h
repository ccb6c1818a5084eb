#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "home/premium/BuildingGroup.h"

class MenuItem;

// One kind in the one-key upgrade: its picture, and a column for each level at which it stands, three to a page.
// Its origin is its centre.
class UpgradeRow : public Node {
 public:
  static constexpr float kHeight = 175;

  using UpgradeHandler = std::function<void(UpgradeRow* row, const BuildingGroup& group)>;

  UpgradeRow(const std::vector<BuildingGroup>& groups, UpgradeHandler onUpgrade);

  // The buildings of that level have joined `raised`, the group of the next.
  void showUpgrade(int level, const BuildingGroup& raised);
  // For a change of the stock.
  void refreshPrices();

 private:
  struct Column {
    BuildingGroup group;
    Ref<Node> node;
  };

  void addKind(int tag);
  void addPageButtons();
  void fill(const Column& column);
  void toOneKeyNextOrPreButton(int step);
  void oneKeyNextOrPreCallback();

  UpgradeHandler onUpgrade_;
  Ref<Node> strip_;
  std::vector<Column> columns_;
  Ref<MenuItem> next_;
  Ref<MenuItem> previous_;
  int page_ = 0;
};
