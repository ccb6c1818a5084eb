// The ammunition depot.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::Ammunition() {
  BuildingKind kind{.tag = BuildingTag::kAmmunitionDepot,
                    .summaryHeight = 88,
                    .picture = {"Ammunition.png", {0.5, 0.45}},
                    .portrait = {"Ammunition.png", {0.5, 0.45}}};
  kind.shop = {.category = Military, .card = {"Ammunition.png"}, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of Ammunition"); };
  return kind;
}
