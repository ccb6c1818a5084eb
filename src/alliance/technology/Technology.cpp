/*
 * Fills the alliance's technology panel and computes the figures shown for a technology: seats
 * gained, seconds left, progress and time as text. The records are read from MyGameInfo, and a tap
 * on a button opens the dialog that suits the technology's state at that moment.
 */
#include "alliance/technology/Technology.h"

#include <algorithm>

#include "alliance/UnionDialogs.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "net/wire/Decimal.h"

namespace UnionTechnology {
namespace {

constexpr char kMemberLimitTag[] = "TONGLING";
constexpr std::size_t kColumns = 4;

const std::vector<AllianceTechnologyBean>& technologies() { return MyGameInfo::getInstance()->allianceTechnologies; }

// Running research is tested first, so a technology without a next addition still opens the
// speed-up dialog while it is being researched.
void openDialogOf(const AllianceTechnologyBean& technology) {
  if (getSecondsLeft(technology) > 0) return toAllianceScienceSpeedUp(technology);
  if (technology.nextAdditionStr.empty()) return toHasMaxLevelTechItem(technology);
  toTechItem(technology);
}

void fillButton(ui::Widget* button, const AllianceTechnologyBean& technology) {
  button->setActive(true);
  button->find("lbTitle")->setText(technology.name);
  button->find("lbLevel")->setText(strf("LV.%d", technology.level));
  button->find("ivLock")->setVisible(technology.level < 2);
  button->find<ui::LoadingBar>("progress")->setPercent(getProgressPercent(technology));
  // The button keeps a copy of the record, so a changed level shows only after the panel is
  // assembled again.
  UnionDialogs::onClick(button, [technology] { openDialogOf(technology); });
}

// Only the member limit is researched yet.
void btnTechOther() { UnionDialogs::showTip("更多的联盟科技将在下个版本开放,敬请期待!"); }

}  // namespace

int getMemberLimitBonus() {
  int seats = 0;
  for (const AllianceTechnologyBean& technology : technologies()) {
    if (technology.tag != kMemberLimitTag) continue;
    // Each value is truncated before it is added, so fractions do not build up: 1.5 and 1.5 give 2
    // seats, not 3.
    for (const float value : technology.addition) seats += Decimal::truncate(value);
  }
  return seats;
}

void assembleUnionTech(ui::Widget* panel) {
  UnionDialogs::onClick(panel->find("btnCommander"), [] {
    // Looked up on the tap, so the record is current; without a match the tap does nothing.
    const auto command = std::ranges::find(technologies(), kMemberLimitTag, &AllianceTechnologyBean::tag);
    if (command != technologies().end()) toTechItem(*command);
  });
  UnionDialogs::onClick(panel->find("btnOther"), btnTechOther);

  auto* list = panel->find<ui::ListView>("listViewAllianceTech");
  list->clear();
  list->setItemModel(ui::loadLayout("publish/layoutAllianceTechListItem.ExportJson"));
  const ui::Widget* row = nullptr;
  for (std::size_t index = 0; index < technologies().size(); ++index) {
    // Index 0 creates the first row before it is used. Six technologies fill columns 0 to 3 of one
    // row and 0 to 1 of the next.
    if (index % kColumns == 0) row = list->pushDefaultItem();
    fillButton(row->find(strf("btnCommanderColumnIndex%d", index % kColumns)), technologies()[index]);
  }
}

int getSecondsLeft(const AllianceTechnologyBean& technology) {
  const int elapsed = technology.getProgressTime();
  if (technology.startTime == 0 || elapsed < 0) return 0;
  // Elapsed time is in milliseconds, needTime in seconds: 600 needed and 90500 elapsed leave 510.
  return std::max(0, technology.needTime - elapsed / 1000);
}

int getProgressPercent(const AllianceTechnologyBean& technology) {
  const std::int64_t left = getSecondsLeft(technology);
  // A nonzero remainder implies a positive needTime, so the division is defined. 150 of 600
  // seconds left gives 75; the last few seconds already give 100, and finished research gives 0.
  return left == 0 ? 0 : 100 - static_cast<int>(left * 100 / technology.needTime);
}

// Shows at most two units and drops the rest: 3725 gives 1 hour 2 minutes, 3600 just 1 hour, 90
// gives 1 minute and 59 stays in seconds.
std::string calculateTimeToString(int seconds) {
  const int hours = seconds / 3600;
  const int minutes = seconds % 3600 / 60;
  if (hours > 0) return minutes > 0 ? strf("%d小时%d分钟", hours, minutes) : strf("%d小时", hours);
  return minutes > 0 ? strf("%d分钟", minutes) : strf("%d秒", seconds);
}

}  // namespace UnionTechnology
