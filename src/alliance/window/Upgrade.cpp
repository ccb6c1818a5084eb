// Spending the alliance's resources on its next level.

#include "alliance/UnionResources.h"
#include "alliance/window/UnionWindow.h"
#include "data/PlayerRules.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "framework/dialogs/Notices.h"
#include "net/connection/MyHttpConnection.h"

namespace UnionWindow {
namespace {

constexpr UnionDialogs::Group kUpgrade{"publish/layout_union_upgrade.ExportJson", 23};

std::int64_t costOf(const UnionResource& resource) { return MyUtil::getUpgradeUnionLevelResource(resource.type); }

// The resource holds a pointer to a member of the alliance, which lets one loop serve every
// amount. Having exactly the cost is enough.
bool isShortOf(const UnionResource& resource) { return ownUnion().*resource.amount < costOf(resource); }

void blink(ui::Widget* label, const UnionResource& resource) {
  const bool quick = resource.type == ResourceType::kDiamond || resource.type == ResourceType::kIron;
  // The refresh after an upgrade may reach a label that is blinking already. Without this stop, a
  // second endless tint would run against the first.
  label->stopAllActions();
  label->setColor({0, 0, 0});
  // One round takes 0.9 seconds for diamonds and iron, and 1.1 for the others.
  label->runAction(act::repeatForever(act::sequence(
      {act::tintTo(0.3F, {255, 0, 0}), act::tintTo(0.3F, {166, 166, 166}), act::delay(quick ? 0.3F : 0.5F)})));
}

void refreshUnionUpgradeUI(const ui::Widget* root) {
  root->find("atlasLabel_from")->setText(std::to_string(ownUnion().level));
  root->find("atlasLabel_to")->setText(std::to_string(ownUnion().level + 1));
  for (const UnionResource& resource : kUnionResources) {
    ui::Widget* label = root->find(strf("atlasLabel_%s", resource.widgetSuffix));
    label->setText(std::to_string(costOf(resource)));
    if (isShortOf(resource)) blink(label, resource);
  }
}

void upgradeUnion(const ui::Widget* root) {
  // Every resource is tested before one is taken, so a shortage leaves all the amounts as they
  // were. The first one short, in the order of the table, is named to the player.
  for (const UnionResource& resource : kUnionResources) {
    if (isShortOf(resource)) return UnionDialogs::refuse(localText(resource.shortageKey));
  }
  Audio::playEffect("sounds/sfx_updateBuilding.mp3");
  MyHttpConnection::getInstance()->sendUpgradeUnion();
  // The level rises after this loop, so each cost is asked for at the level being paid for.
  for (const UnionResource& resource : kUnionResources) ownUnion().*resource.amount -= costOf(resource);
  ++ownUnion().level;
  changeUnionInfo();
  // The dialog stays open for the next step: after going from 3 to 4 it offers 4 to 5, with the
  // costs asked for anew.
  refreshUnionUpgradeUI(root);
}

}  // namespace

void toUpgradeUnion() {
  if (!isOfficer()) return MyUtil::addWaringLayer(localText("unionPermissionKick"));
  const ui::Widget* root = UnionDialogs::open(kUpgrade);
  root->find("lb_union_upgrade_title")->setText(localText("unionUpgradeTitle"));
  root->find("iv_union_avatar")->setPicture(ownUnion().emblem);
  root->find("btn_upgrade")->setText(localText("btnUpgrade"));
  root->find("btn_upgrade")->onTap([root] { upgradeUnion(root); });
  refreshUnionUpgradeUI(root);
}

}  // namespace UnionWindow
