// The quad anti-aircraft mount.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::M45Quadmount() {
  BuildingKind kind{.tag = BuildingTag::kAntiAircraftMount,
                    .summaryHeight = 88,
                    .picture = {.frame = "M45Quadmountld.png", .underlay = "position.png"},
                    .portrait = {.frame = "M45Quadmountrd.png", .underlay = "position.png"},
                    .turns = true};
  kind.shop = {.category = Military, .card = kind.picture, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of M45Quadmount"); };
  return kind;
}
