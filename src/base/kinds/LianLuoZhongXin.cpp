// The liaison centre, which houses the troops that allies send. A new base has it damaged.

#include "base/ArmyTile.h"
#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "base/RuinStates.h"
#include "base/kinds/Kinds.h"
#include "battle/BattleStates.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/rules/Liaison.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "shell/i18n/I18nSetting.h"

namespace kinds {
namespace {

// The damaged look is used both at home, while the centre awaits repair, and in battle, so the
// ruin looks the same in each.
constexpr Look kDamaged{"communicationDestroy.png", {0.4, 0.45}, 0.9F};
constexpr int kInfoPriority = -100000;
// The depth of the info layer among the scene's children; the large value places it above siblings
// with a lower one.
constexpr int kInfoZ = 1000000;

// The capacity depends on the player's VIP level as well as on the building's level. It is read at
// each call, so the panel and the page figures follow a change in either.
int capacityAt(const ServerBuilding& row, int level) {
  return Liaison::capacity(row, level, MyGameInfo::getInstance()->getVipLevel());
}

void showShare(ui::Widget& panel, const char* label, const char* bar, int part, int whole) {
  panel.find(label)->setText(strf("%d/%d", part, whole));
  panel.find<ui::LoadingBar>(bar)->setPercent(whole > 0 ? toWhole(100.0 * part / whole) : 0);
}

void listArmies(ui::ScrollView& view) {
  constexpr int kColumns = 6;
  constexpr Size kPitch{130, 120};
  const std::vector<ReinforceBean>& armies = MyGameInfo::getInstance()->reinforceArmies;
  const int count = static_cast<int>(armies.size());
  // Rounds up to full rows: 7 armies give (7 + 5) / 6 = 2 rows and an inner height of 2 * 120 + 10
  // = 250. With no armies there are no rows and no tiles.
  const int rows = (count + kColumns - 1) / kColumns;
  view.setInnerSize({0, static_cast<float>(rows) * kPitch.height + 10});
  for (int i = 0; i < count; ++i) {
    const int row = i / kColumns;
    // Heights count from the bottom, so the first row lies highest. In the view of height 250 it
    // sits at 250 - 90 = 160 and the second at 40. The inner size must be set before this loop
    // reads it.
    view.add(createArmyTile(armies[i].unitCardId, armies[i].level, armies[i].count),
             {static_cast<float>(i % kColumns) * kPitch.width,
              view.getInnerSize().height - 90 - static_cast<float>(row) * kPitch.height});
  }
}

// Builds the centre's own info panel in place of the common page. The layer is added to the scene,
// not to the building, and carries the kReinforceRequest tag; its close button calls back into the
// centre.
void getInfoLayer(MyBuilding& centre) {
  playClick();
  auto* group = ui::TouchGroup::create(kInfoPriority);
  centre.getScene()->addChild(group, kInfoZ, BuildingNode::kReinforceRequest);
  ui::Widget& panel = *group->addCentred("publish/layout_liannuo.ExportJson");
  panel.find("btn_close")->onTap(guarded(&centre, &MyBuilding::closeRequestReinforceLayer));

  const BuildingKind& kind = centre.getKind();
  const int used = MyUtil::getLianLuoZhongXinReinforceUsedCapacity();
  const int capacity = capacityAt(kind.getServerBuilding(), centre.getLevel());
  // The divisor is raised to at least 1, so a capacity of zero does not cause a division by zero
  // in the log.
  logDebug("usedCapacity /totalCapacity:%f", static_cast<double>(used) / std::max(capacity, 1));
  showShare(panel, "fri_bar_label", "barbase/fri_bar", used, capacity);
  // Compares the life at the present level with the life at the top level, so the bar shows how
  // far the building has been upgraded, not how much damage it has taken.
  showShare(panel, "hp_bar_base", "hp_bar_xue/hp_bar", toWhole(kind.getLife(centre.getLevel())),
            toWhole(kind.getLife(centre.getMaxLevel())));
  listArmies(*panel.find<ui::ScrollView>("scroll_view"));
}

void addFigures(KindPage& page) {
  // Joins the translated name with the two number formats, so one figure serves the page with and
  // without a gain.
  const auto addRow = [&](const char* icon, const char* key, const KindPage::Figure& figure) {
    page.addFigure(icon, figure, localText(key) + ":%d", localText(key) + ":%d+%d");
  };
  page.setTitle(localText("lianLuoZhongXin"));
  page.startAt(134);
  // Binds the kind found by the row's tag, which leaves a function of the level alone. This is the
  // same getLife that the info panel reads.
  addRow("healthIcon.png", "HP", std::bind_front(&BuildingKind::getLife, BuildingKind::find(page.row.tag)));
  addRow("campCapacityIcon.png", "capacity",
         [&](int level) { return static_cast<float>(capacityAt(page.row, level)); });
  page.addText(localText("lianLuoZhongXinIntroduction"), 26);
}

// The repair state has to be added before it can be chosen by its id. The centre is also pinned in
// place while it waits.
void awaitRepair(MyBuilding& building, const KindSetup& /*setup*/) {
  building.addState(
      RepairState::create(BuildingStateId::kAwaitingRepair, BuildingTag::kLiaisonCentre, kDamaged.create()));
  building.changeStateById(BuildingStateId::kAwaitingRepair);
  building.setMovable(false);
}

}  // namespace

BuildingKind LianLuoZhongXin() {
  BuildingKind kind{.tag = BuildingTag::kLiaisonCentre,
                    .summaryHeight = 104,
                    .picture = {"communication.png", {0.4, 0.29}, 0.9F},
                    .portrait = {"communication.png", {0.4, 0.5}}};
  kind.shop = {.category = Military, .card = {"communication.png", {0.4, 0.55}, 0.75F}, .preview = kind.picture};
  // Replaces the default buttons with this list, so a button missing from it is not offered.
  kind.home.buttons = {BuildingInput::kUpgrade, BuildingInput::kInfo, BuildingInput::kReinforce, BuildingInput::kUnion};
  kind.battle.scaffold = kScaffold2x2;
  kind.pages = {.figures = addFigures, .showOwnInfo = getInfoLayer};
  return kind;
}

BuildingKind DamagedLianLuoZhongXin() {
  BuildingKind kind = LianLuoZhongXin();
  // The exchange returns the old tag while storing the new one. The row and info tags thus still
  // point at the intact centre, and the damaged one has a tag of its own without needing a row.
  kind.rowTag = kind.infoTag = std::exchange(kind.tag, BuildingTag::kDamagedLiaisonCentre);
  kind.portrait = {};
  kind.shop = {};
  kind.home.finish = awaitRepair;
  // Drops the battle settings inherited from the intact centre, including its scaffold. The hook
  // below is stored afterwards so that it survives this assignment.
  kind.battle = {.alive = false, .showsSummary = false};
  kind.battle.createState = [](const KindSetup&) {
    return BeAttackState::create(BuildingStateId::kAwaitingRepair, kDamaged.create(), 100);
  };
  return kind;
}

}  // namespace kinds
