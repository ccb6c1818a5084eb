/*
 * Shows troops of one card either as a newly loaded tile or in a slot that a layout already has.
 */
#include "base/ArmyTile.h"

#include "data/PlayerRules.h"
#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"

ui::Widget* createArmyTile(int cardId, int level, int count) {
  ui::Widget* tile = ui::loadLayout("publish/base_bing.ExportJson");
  tile->setTag(cardId);
  tile->find("lab_lv")->setText(strf("Lv%d", level));
  setArmyTileCount(*tile, count);
  // Without a portrait for the card, the tile keeps the picture its layout came with.
  if (const std::string portrait = MyUtil::getBpByUnitCardIdFileName(cardId); !portrait.empty()) {
    tile->find("armyCard")->setPicture(portrait);
  }
  return tile;
}

void setArmyTileCount(ui::Widget& tile, int count) { tile.find("lab_num")->setText(strf("X%d", count)); }

void showTroopSlot(const ui::Widget& slot, int cardId, std::string_view level, int count) {
  // No troops count as no portrait, so a count of 0 hides the picture and empties both labels. A
  // card without a portrait hides the picture but keeps its level and count.
  const std::string portrait = count > 0 ? MyUtil::getBpByUnitCardIdFileName(cardId) : "";
  slot.find("armyCard")->setVisible(!portrait.empty());
  if (!portrait.empty()) slot.find("armyCard")->setPicture(portrait);
  slot.find("labLv")->setText(count > 0 ? level : "");
  slot.find("labNum")->setText(count > 0 ? strf("x%d", count) : "");
}
