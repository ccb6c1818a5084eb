// The anti-tank mine.

#include "base/kinds/Kinds.h"
#include "engine/core/Log.h"

BuildingKind kinds::M6Mines() {
  BuildingKind kind{
      .tag = BuildingTag::kMine, .summaryHeight = 88, .picture = {"M6Mines.png"}, .portrait = {"M6Mines.png"}};
  kind.shop = {.category = Military, .card = {"M6MinesCard.png"}, .preview = kind.picture};
  kind.pages.figures = [](KindPage&) { unbuilt("the states and pages of M6Mines"); };
  kind.battle.showsSummary = false;
  return kind;
}
