/*
 * Turns the end of a battle into what is reported: the buildings as a packed JSON array, the
 * deployed troops as plain JSON, and a practice battle as parallel lists. writeBuilding makes one
 * object per building and nests the garrison from writeGarrison in it. In the parallel lists, one
 * index stands for the same card throughout, so their entries must be added together.
 */
#include "data/BattleReport.h"

#include "data/MyGameInfo.h"
#include "net/wire/DataCompressionUtil.h"
#include "net/wire/Decimal.h"
#include "net/wire/JsonWriter.h"

namespace MyJsonUtil {
namespace {

JsonObject writeGarrison(const StationArmy& army) {
  JsonArray slots;
  // The second bound keeps the loop within the slots when the record's count is larger. The count
  // written below is the record's own, not the number of slots written.
  for (int i = 0; i < army.currentStationTypeCount && i < kGarrisonSlots; ++i) {
    const StationArmyBean& slot = army.slots[i];
    slots.add(JsonObject{{"cardId", slot.cardId}, {"count", slot.count}, {"level", slot.level}});
  }
  return {{"currentStationTypeCount", army.currentStationTypeCount},
          {"maxStationTypeCount", army.maxStationTypeCount},
          {"stationId", army.stationId},
          {"stationArmyBeans", slots}};
}

JsonObject writeBuilding(const BuildingBean& building) {
  JsonObject object{{"id", building.id}, {"tag", building.tag}, {"sid", building.sid}};
  // An arg0 of 0 is written and a negative one left out, whereas st is left out at 0 too.
  if (building.arg0 >= 0) object.add("arg0", building.arg0);
  // Full life is left out, while a ruin's 0 passes the test and is written.
  if (building.life < 100) object.add("life", Decimal::truncate(building.life));
  object.add("x", building.x).add("y", building.y).add("level", building.level);
  if (building.st > 0) object.add("st", building.st);
  if (building.stationArmy) object.add("stationArmy", writeGarrison(*building.stationArmy));
  return object;
}

}  // namespace

std::string packAllBattleBuilding(std::span<const BuildingBean> buildings) {
  JsonArray array;
  for (const BuildingBean& building : buildings) array.add(writeBuilding(building));
  return DataCompressionUtil::pack(array.text());
}

std::string packBattleUnit(std::span<const DeployedTroops> buttons) {
  JsonArray ids;
  JsonArray counts;
  JsonArray levels;
  for (const DeployedTroops& button : buttons) {
    ids.add(button.cardId);
    counts.add(button.count);
    levels.add(button.level);
  }
  return JsonObject{{"ids", ids}, {"counts", counts}, {"levels", levels}}.text();
}

ManoeuvreResult packManoeuvreBattleUnit(std::span<const DeployedTroops> buttons) {
  ManoeuvreResult result;
  for (const CreatorInfoBean* card : MyGameInfo::getInstance()->manoeuvreCards) {
    const UnitBean* unit = card->getCreator();
    // Skipping before the first push keeps the three selected lists equally long.
    if (!unit) continue;
    result.selectedIds.push_back(unit->cardId);
    result.selectedCounts.push_back(unit->manoMaxCount);
    result.selectedLevels.push_back(card->getLevel());
  }
  for (const DeployedTroops& button : buttons) {
    // Idle buttons are dropped here, unlike in packBattleUnit: counts of 3, 0 and 2 give two
    // entries.
    if (button.count == 0) continue;
    result.usedIds.push_back(button.cardId);
    result.usedCounts.push_back(button.count);
    result.usedLevels.push_back(button.level);
  }
  return result;
}

}  // namespace MyJsonUtil
