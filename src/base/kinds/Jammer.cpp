// The jammer: it does no damage, but the ground troops that it seizes stand still.

#include "base/KindPage.h"
#include "base/kinds/Guns.h"
#include "base/kinds/Kinds.h"
#include "base/kinds/Towers.h"
#include "battle/BeamStates.h"

namespace kinds {
namespace {

// Shared by the home and battle pictures, so the sparks sit at the same offset in both.
constexpr Glow kSparks{"sfx/jammerLight.plist", {-8, -17}};

// Passes the row's base interval and no damage. What depends on the level comes from setBeamLevel,
// which the kind uses directly as its level hook.
MyBattleState* createBattleState(const KindSetup& setup) {
  return JammerDefend::create(BuildingStateId::kWorking, createGlowingPicture(setup.kind, kSparks),
                              setup.row.baseAttackSpeed);
}

// Has no damage row, since this tower has no damage to show beside the rows common to the beam
// towers.
void addFigures(KindPage& page) {
  addBeamRows(page);
  addFact(page, "目标部队:地面");
}

}  // namespace

BuildingKind Jammer() {
  BuildingKind kind{.tag = BuildingTag::kJammer,
                    .summaryHeight = 160,
                    .picture = {"jammer.png", {0.41, 0.18}},
                    .portrait = {"jammer.png", {0.41, 0.43}}};
  kind.shop = {.category = Military, .card = {"jammer.png", {0.41, 0.63}, 0.8F}, .preview = kind.picture};
  glowAtHome(kind, kSparks);
  // Unlike the freeze tower, it needs no level hook of its own, because it has no figure beyond
  // the shared ones to set.
  kind.battle = {.targetKind = TargetKind::kJammer,
                 .scaffold = kScaffold2x2,
                 .createState = createBattleState,
                 .setBattleLevel = setBeamLevel};
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　由于德国迫害犹太人，犹太籍科学家纷纷投靠美国，同时也\n"
      "带来了德国秘密进行的科学项目，其中就包括一项用于军事的电\n"
      "磁技术，美国在此基础上继续研究，突破了定向发射高压电磁脉\n"
      "冲技术，经过试用性测试，最终研制成功干扰发射器，由于二战\n"
      "结束，冷战到来，美国不想暴露此武器，最终将其列为最高机密，\n"
      "并销毁了一切关于此项技术的资料，因此未能公诸于世。";
  return kind;
}

}  // namespace kinds
