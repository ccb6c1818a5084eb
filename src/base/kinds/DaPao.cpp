// The anti-tank gun.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::DaPao() {
  BuildingKind kind{.tag = BuildingTag::kAntiTankGun,
                    .summaryHeight = 88,
                    .picture = {.frame = "antiTankld.png", .underlay = "position.png"},
                    .portrait = {.frame = "antiTankld.png", .underlay = "position.png"},
                    .turns = true};
  kind.shop = {.category = Military, .card = kind.picture, .preview = kind.picture, .placingLimit = Limit::None};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of DaPao"); };
  kind.home.recyclable = true;
  return kind;
}
