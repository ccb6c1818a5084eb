// The jammer.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::Jammer() {
  BuildingKind kind{.tag = BuildingTag::kJammer,
                    .summaryHeight = 160,
                    .picture = {"jammer.png", {0.41, 0.18}},
                    .portrait = {"jammer.png", {0.41, 0.43}}};
  kind.shop = {.category = Military, .card = {"jammer.png", {0.41, 0.63}, 0.8F}, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of Jammer"); };
  return kind;
}
