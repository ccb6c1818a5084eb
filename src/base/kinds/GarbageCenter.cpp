// The recycling centre, and the tombstones that it lives on.

#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "base/TombstoneStates.h"
#include "base/kinds/Kinds.h"
#include "engine/core/Format.h"
#include "framework/dialogs/DialogLook.h"

namespace {

void addFigures(KindPage& page) {
  const float most = Recycling::getMaxRate(page.level);
  const float rate = Recycling::getRate(page.level);
  page.addLife();
  // The added 0.5 guards against float error: a rate of 0.3 goes in as about 30.5, so it cannot
  // come out as 29. The gain of 2.5 is fixed text and is not worked out from the next level.
  page.addBar("recyclingIcon.png", Recycling::getMaxRate,
              strf(page.showsGain() ? "最大回收比例:%d%%+2.5%%" : "最大回收比例:%d%%", toWhole(most * 100 + 0.5F)));

  // The margin of 0.001 lets a rate that falls just short through rounding count as the most. On
  // pages other than the upgrade page the text keeps its hint to build refineries, even at the
  // most.
  const bool atMost = page.type == KindPage::Type::Upgrade && rate >= most - 0.001;
  // Here the small addition plays the same part: 0.29 becomes 29.1 before the conversion and
  // prints as 29, where 28.999 might have lost a whole percent.
  page.addLine(
      strf(atMost ? "当前回收率:%d%%(已最大)" : "当前回收率:%d%%(建设油厂提升)", toWhole((rate + 0.001) * 100)),
      DialogColor::kCoral, 24);
}

}  // namespace

// The portrait takes just the frame name from kPicture, so it keeps the default anchor, while the
// preview uses the picture's own.
BuildingKind kinds::GarbageCenter() {
  constexpr Look kPicture{"Recycling.png", {0.5, 0.4}};
  BuildingKind kind{
      .tag = BuildingTag::kRecyclingCentre, .summaryHeight = 108, .picture = kPicture, .portrait = {kPicture.frame}};
  kind.battle.scaffold = kScaffold4x4;
  kind.shop = {.category = Economy, .card = {kPicture.frame, {0.5, 0.63}, 0.8F}, .preview = kPicture};
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　二战期间，各国直接军费消耗多达１．１亿美元，由于战场\n"
      "遗留大量资源，为填补军需，各国纷纷组建回收中心，专职负责\n"
      "回收战场中的可用资源，将资源回收改造，之后再次投入前线战\n"
      "场。";
  kind.pages.upgradeText =
      "　　注意：回收中心只负责回收，每一座油矿增\n"
      "加%1的回收率，最大回收率不超过面板数值.回\n"
      "收中心从敌人的残骸中搜集可以利用的物资，然\n"
      "后交由油厂来重新炼化成油矿。";
  return kind;
}

// Sets no shop entry and takes up a single tile. The record's arg0 travels into the state both at
// home and in battle, under the same state id, but the two places use different state types.
BuildingKind kinds::Ghost() {
  BuildingKind kind{.tag = BuildingTag::kTombstone, .picture = {"ghost.png"}, .footprint = {1, 1}};
  // Replaces the whole home block, so the hooks below must come after it. The empty list leaves a
  // tombstone without buttons, and it is neither counted nor movable.
  kind.home = {.buttons = {}, .counted = false, .movable = false};
  kind.home.createState = [](const KindSetup& setup) {
    return make<GarbageCollectionNormalState>(BuildingStateId::kTombstone, setup.kind.picture.create(),
                                              toWhole(setup.record.arg0));
  };
  kind.home.finish = [](MyBuilding& tombstone, const KindSetup&) { tombstone.setDoStateInterval(1.5F); };
  kind.battle = {.alive = false, .showsSummary = false};
  // Stored after the battle block has been replaced, for the same reason as the home hooks.
  kind.battle.createState = [](const KindSetup& setup) {
    return make<GarbageCollectionState>(BuildingStateId::kTombstone, setup.kind.picture.create(),
                                        toWhole(setup.record.arg0));
  };
  return kind;
}
