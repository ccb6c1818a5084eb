// The aggrandizement tower.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::Aggrandizement() {
  BuildingKind kind{.tag = BuildingTag::kAggrandizementTower,
                    .summaryHeight = 88,
                    .picture = {"Aggrandizement.png", {0.45, 0.2}},
                    .portrait = {"Aggrandizement.png", {0.4, 0.25}}};
  kind.shop = {.category = Military, .card = {"Aggrandizement.png", {0.41, 0.63}, 0.8F}, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of Aggrandizement"); };
  return kind;
}
