/*
 * Lists the upgradable groups of buildings in a scrolling column of rows and carries out the
 * upgrade that a row asks for. A tap reaches sureOneKeyUpdate, which upgrades at once if nothing
 * has to be topped up and otherwise asks for confirmation first. Both ways end in
 * doOneKeyNextUpgrade, which compares the group with the map again, upgrades it and redraws the
 * rows.
 */
#include "home/premium/UpgradeAllDialog.h"

#include "base/BaseCodes.h"
#include "data/rules/Codes.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Frames.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "home/StartScene.h"

UpgradeAllDialog::UpgradeAllDialog(StartScene* scene) : scene_(scene) {
  constexpr Size kSize{700, 500};
  // It ends under the title plate.
  constexpr Size kView{680, 450};
  add(MyUtil::getTitleBack(kSize.width, kSize.height, "一键升级"), winCenter());
  add(createBlock({120, 97, 58}, {6, 440}), winCenter() + Point{-150, -10});

  const auto kinds = BuildingGroup::findAll(*scene->getMap());
  TQScrollView* list = TQScrollView::create(TouchPriority::Popup);
  list->setOriPosition(winCenter() - Point{340, 236});
  list->setViewSize(kView);
  list->setMapSize({kView.width, static_cast<float>(kinds.size()) * UpgradeRow::kHeight + 30});
  float top = list->getMapSize().height;
  // Shifts the content so that its top edge meets the top of the view. With four kinds it is 4 *
  // 175 + 30 = 730 high and moves by 450 - 730 = -280.
  list->setPositionY(list->getPositionY() + kView.height - top);
  for (const std::vector<BuildingGroup>& groups : kinds) {
    auto* row = make<UpgradeRow>(groups, guarded(this, &UpgradeAllDialog::sureOneKeyUpdate));
    // A row's origin is its centre, hence the half height: in a content 730 high the first row
    // lies at 642.5.
    rows_.emplace_back(list->add(row, {kView.width / 2, top - UpgradeRow::kHeight / 2}));
    top -= UpgradeRow::kHeight;
  }
  addChild(list);

  add(MyPriorityMenu::create(TouchPriority::Page, {createCloseCross([scene] { scene->quitCreator(); })}),
      winCenter() + kSize.center());
}

// On false the shortage dialog has already been shown, so callers just return.
bool UpgradeAllDialog::checkAffordable(const BuildingGroup& group) {
  if (group.isAffordable()) return true;
  if (group.costType != ResourceType::kDiamond) Audio::playEffect(Sound::kError);
  scene_->addChild(MyUtil::getNoResourceDialog(scene_, ResourceType::kDiamond), 2);
  return false;
}

void UpgradeAllDialog::sureOneKeyUpdate(UpgradeRow* row, const BuildingGroup& group) {
  logDebug("oriCount:%d", group.count);
  const int topUp = group.getTopUp();
  if (topUp == 0) return doOneKeyNextUpgrade(row, group);
  if (!checkAffordable(group)) return;
  // The group is captured by value, because the confirmation is answered after this call has
  // returned.
  const auto upgrade = guarded(this, [this, row, group] { doOneKeyNextUpgrade(row, group); });
  const auto confirmBuyResource = [upgrade](MenuItem* button) {
    MyUtil::dismiss(button);
    upgrade();
  };
  scene_->addChild(MyUtil::confirmGetResourceByDiamond(topUp, confirmBuyResource), 1000);
}

void UpgradeAllDialog::doOneKeyNextUpgrade(UpgradeRow* row, const BuildingGroup& group) {
  const MyMap& map = *scene_->getMap();
  // The map has changed since the dialog was built, so the price shown is not the one that would be paid.
  if (BuildingGroup::find(map, group.tag, group.level).count != group.count) return scene_->quitCreator();
  // Checked again, since the stock may have changed while the confirmation was open.
  if (!checkAffordable(group)) return;
  group.upgrade(map);
  // The next level is looked up after the upgrade, so that its count includes the buildings just
  // raised.
  row->showUpgrade(group.level, BuildingGroup::find(map, group.tag, group.level + 1));
  // The spending changes what every row can afford. This pass also draws the raised column, for
  // which showUpgrade only stores the new group.
  for (UpgradeRow* each : rows_) each->refreshPrices();
}
