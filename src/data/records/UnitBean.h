#pragma once

#include <utility>

#include "data/rules/UnitDefinition.h"
#include "engine/core/Object.h"

// A troop type, shared by its cards and troops. They keep it alive, as the server may replace all types at any time.
class UnitBean : public Object, public UnitDefinition {
 public:
  static UnitBean* create(UnitDefinition definition = {}) { return make<UnitBean>(std::move(definition)); }
  explicit UnitBean(UnitDefinition definition) : UnitDefinition(std::move(definition)) {}

  // Both load sheets that stay until the next scene change.
  void loadBattleTexture() const;
  void loadPortrait() const;
};
