// The liaison centre, working and damaged.

#include <utility>

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::LianLuoZhongXin() {
  BuildingKind kind{.tag = BuildingTag::kLiaisonCentre,
                    .summaryHeight = 104,
                    .picture = {"communication.png", {0.4, 0.29}, 0.9F},
                    .portrait = {"communication.png", {0.4, 0.5}}};
  kind.shop = {.category = Military, .card = {"communication.png", {0.4, 0.55}, 0.75F}, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of LianLuoZhongXin"); };
  return kind;
}

BuildingKind kinds::DamagedLianLuoZhongXin() {
  BuildingKind kind = LianLuoZhongXin();
  kind.rowTag = kind.infoTag = std::exchange(kind.tag, BuildingTag::kDamagedLiaisonCentre);
  kind.portrait = {};
  kind.shop = {};
  kind.battle = {.alive = false, .showsSummary = false};
  return kind;
}
