// The freeze tower.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::FreezeTower() {
  BuildingKind kind{.tag = BuildingTag::kFreezeTower,
                    .summaryHeight = 160,
                    .picture = {"freezeTower.png", {0.41, 0.18}},
                    .portrait = {"freezeTower.png", {0.41, 0.43}}};
  kind.shop = {.category = Military, .card = {"freezeTower.png", {0.41, 0.63}, 0.8F}, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of FreezeTower"); };
  return kind;
}
