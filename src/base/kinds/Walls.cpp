// The wall of one tile, and the reinforced wall that five of them make.

#include "base/KindPage.h"
#include "base/MyContinueTiledSprite.h"
#include "base/WallStates.h"
#include "base/kinds/Kinds.h"
#include "battle/BattleStates.h"

namespace {

// The one look behind the map picture, the portrait and the shop's preview; its anchor also serves
// the joining picture.
constexpr Look kPost{"wall1c.png", {0.45, 0.37}};
constexpr char kIntroduction[] =
    "简介：\n    道路上设置的障碍，主要用于阻止战车辆通行。反战车路障分\n"
    "为固定路障和活动路障（即可升降路障）；固定路障一旦设置就\n"
    "无法移动，所以存在一定弊端，比如龙齿，捷克刺猬等，而可升\n"
    "降路障由于其可升起可降下的灵活性，被越来越广泛的应用。";

// The joining sprite is given the single post's anchor, so that it stands on its tile exactly as
// the post does, at home and in battle.
Sprite* createJoiningPicture() {
  Sprite* picture = MyContinueTiledSprite::create("wall1");
  picture->setAnchorPoint(kPost.anchor);
  return picture;
}

// Used by the single wall and by the reinforced one, whose hook sets looksAhead before calling it.
void addFigures(KindPage& page) {
  page.startAt(98);
  page.addLife();
}

}  // namespace

BuildingKind kinds::Wall() {
  BuildingKind kind{.tag = BuildingTag::kWall, .summaryHeight = 70, .picture = kPost, .portrait = {kPost.frame}};
  // This assigns all of kind.home, so createState has to be set after it; the other way round the
  // hook would be lost. The same holds for kind.battle below.
  kind.home = {.buttons = {BuildingInput::kCombine, BuildingInput::kUpgrade, BuildingInput::kInfo},
               .recyclable = true,
               .joins = true};
  kind.home.createState = [](const KindSetup&) {
    return make<ContinueState>(BuildingStateId::kWorking, createJoiningPicture());
  };
  kind.battle = {.targetKind = TargetKind::kWall, .showsSummary = false};
  kind.battle.createState = [](const KindSetup& setup) {
    return BeAttackState::create(BuildingStateId::kWorking, createJoiningPicture(),
                                 static_cast<float>(setup.row.baseHealth));
  };
  kind.shop = {.category = Military,
               .card = {"wall1lr.png", {0.4, 0.8}},
               .preview = kPost,
               .cardLimit = Limit::None,
               .placingLimit = Limit::None};
  kind.pages = {.figures = addFigures,
                .introduction = kIntroduction,
                .upgradeText = "    路障作为一种防御建筑虽然并不具有攻击力,\n但是可以有效的阻截敌军对建筑的直接攻击"};
  return kind;
}

// Makes either direction of the reinforced wall. Any tag other than kCombinedWall5x1 gets the 1x5
// picture.
BuildingKind kinds::CombineWall(int tag) {
  const Look portrait = tag == BuildingTag::kCombinedWall5x1 ? Look{"combineWall5x1.png", {0.5, 0.445}}
                                                             : Look{"combineWall1x5.png", {0.483, 0.46}};
  // Both directions have the name, the prices and the life of one of them.
  BuildingKind kind{.tag = tag,
                    .infoTag = BuildingTag::kCombinedWall1x5,
                    .summaryHeight = 80,
                    .picture = {portrait.frame, portrait.anchor, 0.965F},
                    .portrait = portrait};
  // Only the 5x1 wall passes the question on. The 1x5 wall keeps the ordinary way to its life,
  // since with this hook it would be asking itself. The other kind is looked up when the life is
  // wanted, so it need not exist yet while this one is being built.
  if (tag != kind.infoTag) {
    kind.life = [](const ServerBuilding&, int level) {
      return BuildingKind::find(BuildingTag::kCombinedWall1x5)->getLife(level);
    };
  }
  kind.home.buttons = {BuildingInput::kSplit, BuildingInput::kUpgrade, BuildingInput::kInfo};
  kind.home.createState = [](const KindSetup& setup) {
    return make<SplitState>(BuildingStateId::kWorking, setup.kind.picture.create());
  };
  kind.battle.showsSummary = false;
  kind.pages.figures = [](KindPage& page) {
    // Has to be set before the rows are added, for addFigures to write them with it in force.
    page.looksAhead = true;
    addFigures(page);
  };
  kind.pages.introduction = kIntroduction;
  kind.pages.upgradeText =
      "    强化路障是由5块路障组合而成，但是拥有更高\n"
      "的耐久度，灵活的摆放往往会成为阻击敌人的\n"
      "利器。";
  return kind;
}
