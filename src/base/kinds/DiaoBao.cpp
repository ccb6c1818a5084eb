// The machine-gun bunker and the gold bunker.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::DiaoBao() {
  BuildingKind kind{.tag = BuildingTag::kBunker,
                    .summaryHeight = 70,
                    .picture = {"diaobao.png", {0.45, 0.5}},
                    .portrait = {"diaobao.png", {0.45, 0.5}}};
  kind.shop = {.category = Military,
               .card = {"diaobao.png", {0.45, 0.65}},
               .preview = kind.picture,
               .cardLimit = Limit::None,
               .placingLimit = Limit::None};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of DiaoBao"); };
  kind.home.recyclable = true;
  return kind;
}

BuildingKind kinds::GoldDiaoBao() {
  BuildingKind kind{.tag = BuildingTag::kGoldBunker,
                    .summaryHeight = 70,
                    .picture = {"mydiaobao.png", {0.45, 0.5}},
                    .portrait = {"mydiaobao.png", {0.45, 0.5}},
                    .hasGarrison = true};
  kind.shop = {.category = Military,
               .card = {"mydiaobao.png", {0.45, 0.65}},
               .preview = kind.picture,
               .cardLimit = Limit::Premium,
               .placingLimit = Limit::Premium};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of GoldDiaoBao"); };
  return kind;
}
