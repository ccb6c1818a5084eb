// The pine tree and the stones. Their level only sets the price of clearing them away.

#include "base/MyBuilding.h"
#include "base/kinds/Kinds.h"
#include "data/rules/BuildingPrices.h"

namespace {

BuildingKind createPine() {
  BuildingKind kind{.summaryHeight = 116, .picture = {"songshu3.png", {0.5, 0.25}}, .footprint = {2, 2}};
  kind.pages.introduction =
      "简介：\n　　常绿乔木,生长在海拔2500米～4000米的山区寒带上，耐寒树\n"
      "种，高可达30米，胸径3米，树干端直，树形整齐。广泛分布于欧\n"
      "洲中部和南部，西班牙北部、保加利亚直至黑海，由波兰的波兹\n"
      "南向南，经过华沙至咯尔巴阡山脉也有分布。";
  return kind;
}

// The side is both the footprint in tiles and the choice of picture: side 1 takes stone0.png, side
// 3 takes stone2.png. It has to be 1, 2 or 3, as there are three frames.
BuildingKind createStone(int side) {
  constexpr const char* kFrames[] = {"stone0.png", "stone1.png", "stone2.png"};
  // Every size of stone uses the small stone's row and information, whatever its own tag is.
  BuildingKind kind{.rowTag = BuildingTag::kSmallStone,
                    .infoTag = BuildingTag::kSmallStone,
                    .summaryHeight = 88,
                    .picture = {kFrames[side - 1], {0.45, 0.45}},
                    .footprint = {side, side}};
  kind.pages.introduction =
      "简介：\n　　由于地壳运动，板块相互挤压，将岩层隆起，经过亿万年风\n"
      "化，形成巨形岩石。岩石，是固态矿物或矿物的混合物，由一种\n"
      "或多种矿物组成的，具有一定结构构造的集合体。是组成地壳的\n"
      "物质之一，是构成地球岩石圈的主要成分。";
  return kind;
}

}  // namespace

BuildingKind kinds::Ornament(int tag) {
  // Any tag but the pine's counts as a stone. The stone tags have to follow one another from
  // kSmallStone, because the distance gives the side: kSmallStone + 2 makes a stone of 3 by 3.
  BuildingKind kind = tag == BuildingTag::kPineTree ? createPine() : createStone(tag - BuildingTag::kSmallStone + 1);
  kind.tag = tag;
  kind.fixedLevel = BuildingPrices::sceneryLevel(tag);
  kind.life = [](const ServerBuilding&, int) { return 100.F; };
  kind.home = {.buttons = {}, .counted = false, .movable = false};
  // With no buttons in the list above, this transition is the one added for scenery: it keeps the
  // input of kInfo and changes only the icon. The hook is set after kind.home is assigned as a
  // whole, since that assignment would wipe it out.
  kind.home.finish = [](MyBuilding& scenery, const KindSetup&) {
    TransitionInfo removal = TransitionInfo::of(BuildingInput::kInfo);
    removal.icon = "remove.png";
    scenery.getCurrentState()->addTransition(removal);
  };
  kind.battle = {.alive = false, .showsSummary = false};
  return kind;
}
