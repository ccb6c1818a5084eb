#pragma once

#include <vector>

#include "data/records/BaseRecords.h"
#include "engine/scene/Layer.h"

class TextField;

// Finds enemies by nickname: a bar that drops from the top, and the list of those found.
class SearchPanel : public Layer {
 public:
  using OnPicked = std::function<void(const BaseInfoBean& base)>;

  SearchPanel(std::string_view title, OnPicked onPicked);
  ~SearchPanel() override;

  void displaySearchResultList(std::vector<BaseInfoBean> bases);

 private:
  void sureSearchEnemyByNickname();
  void addRow(Node& list, const BaseInfoBean& base, float y);
  void toDeployArmyBySearch(const BaseInfoBean& base);
  void showTip(std::string_view text);

  OnPicked onPicked_;
  Ref<TextField> field_;
  Weak<Node> results_;
};
