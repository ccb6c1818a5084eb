// The vault.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::Cellar() {
  BuildingKind kind{.tag = BuildingTag::kVault,
                    .summaryHeight = 108,
                    .picture = {"cellar.png", {0.45, 0.47}},
                    .portrait = {"cellar.png", {0.45, 0.47}}};
  kind.shop = {.category = Economy, .card = {"cellar.png", {0.5, 0.63}, 0.8F}, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of Cellar"); };
  return kind;
}
