// The alliance's home page.

#include <algorithm>
#include <cstdlib>

#include "alliance/UnionResources.h"
#include "alliance/window/UnionWindow.h"
#include "framework/util/Boxes.h"
#include "net/wire/Decimal.h"

namespace UnionWindow {
namespace {

using Roll = TQValue<UnionResourceChangeBean>;

// The name under which a label's timer is started and stopped; both calls must use the same one.
constexpr char kRollTimer[] = "flushNumber";

ui::Widget* figureOf(const ui::Widget* panel, const UnionResource& resource) {
  return panel->find(strf("lb_%s", resource.widgetSuffix));
}

// Above 10000 the amount is cut down to whole units of ten thousand, so 25999 shows as 2 万, while
// exactly 10000 is still written out.
std::string abbreviated(std::int64_t amount) {
  return amount > 10000 ? strf("%lld  %s", amount / 10000, "万") : std::to_string(amount);
}

// One tick of a rolling figure. It moves a fifth of the remaining gap, so it slows down near the
// end: from 0 to 1000 it shows 200, 360, 488. Because the gap exceeds minStep whenever a step is
// taken, the step cannot overshoot. Once the gap is within minStep, the exact target is shown in
// short form and the timer stops.
void flushNumber(ui::Widget* label) {
  auto* box = as<Roll>(label->getUserObject());
  UnionResourceChangeBean roll = box->getValue();
  const std::int64_t gap = roll.target - roll.current;
  if (std::abs(gap) <= roll.minStep) {
    label->setText(abbreviated(roll.target));
    return label->unschedule(kRollTimer);
  }
  const std::int64_t step = std::max<std::int64_t>(std::abs(gap) / 5, roll.minStep);
  roll.current += gap > 0 ? step : -step;
  // The roll above is a copy, so it must be put back in the box for the next tick to go on from
  // it.
  box->setValue(roll);
  label->setText(std::to_string(roll.current));
}

// Keeps the state in the label's user object, which must therefore serve nothing else. Targets up
// to 100000 in size close in to within 1 before the jump to the final value, larger ones to within
// 10.
void rollTo(ui::Widget* label, std::int64_t target) {
  label->setUserObject(Roll::create({target, Decimal::toInt64(label->getText()), std::abs(target) <= 100000 ? 1 : 10}));
  label->schedule(kRollTimer, 0.02F, [label] { flushNumber(label); });
}

}  // namespace

// Wires the buttons and fixed captions, then leaves the alliance's own data to refreshUnionInfo.
void assembleUnionInfoEvent(ui::Widget* panel) {
  using UnionDialogs::onClick;
  onClick(panel->find("btn_upgrade"), "btnUpgrade", toUpgradeUnion);
  onClick(panel->find("btn_donate"), "btnContribute", toDonateUnion);
  onClick(panel->find("btn_union_disband"), isLeader() ? "btnDissolve" : "quitAlliance", exitUnion);

  // Whether these click depends on the player's role.
  const auto offer = [panel](const char* name, const char* titleKey, void (*open)()) {
    panel->find(name)->setText(localText(titleKey));
    panel->find(name)->onTap([open] { open(); });
  };
  offer("btn_dec_mod", "btnModifyUnionDeclaration", toModifyDeclaration);
  offer("btn_acc_mod", "bntModifyUnionNotice", toModifyNotice);
  offer("btn_name_mod", "btnUnionRename", toModifyUnionName);
  offer("btn_modify_join_limit", "btnModify", toModifyPowerLimit);

  panel->find("lb_acc_tip")->setText(localText("notice"));
  panel->find("lb_dec_tip")->setText(localText("declaration"));
  panel->find("lb_limit_join_tip")->setText(localText("joinUnionNeed"));
  refreshUnionInfo();
}

// Writes the resource amounts at once, without rolling. It does nothing while the tab is not
// there, so it can be called after any change.
void refreshUnionInfo() {
  const ui::Widget* panel = findPanel(UnionTab::Info);
  if (!panel) return;
  const UnionBean& own = ownUnion();
  panel->find("union_icon")->setPicture(own.emblem);
  panel->find("label_dec")->setText(own.description);
  panel->find("label_uion_name")->setText(own.name);
  auto* notice = panel->find<ui::TextField>("td_notice");
  notice->field().setPlaceholder(kEmptyNotice);
  notice->setText(own.notice);
  for (const UnionResource& resource : kUnionResources) {
    figureOf(panel, resource)->setText(abbreviated(own.*resource.amount));
  }
  panel->find("lb_lv")->setText(strf("LV: %d", own.level));
  panel->find("lb_member")->setText(strf("LV: %d/%d", own.memberCount, own.limitCount));
  panel->find("lb_limit_join_power")->setText(std::to_string(own.limitPower));
}

// Rolls the resource figures from what the labels hold towards ownUnion, so the caller has to
// update ownUnion first, as donateUnion does.
void changeUnionInfo() {
  const ui::Widget* panel = findPanel(UnionTab::Info);
  if (!panel) return logDebug("panelUnionInfo!!!!!!!!");
  const UnionBean& own = ownUnion();
  for (const UnionResource& resource : kUnionResources) rollTo(figureOf(panel, resource), own.*resource.amount);
  panel->find("lb_lv")->setText(strf("LV: %d", own.level));
  panel->find("lb_member")->setText(strf("LV: %d/25", own.memberCount));
}

}  // namespace UnionWindow
