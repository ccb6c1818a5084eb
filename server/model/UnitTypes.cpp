/*
 * Looks up unit definitions by card id and works out a card's level. The table is built from the
 * content's unit rows, each parsed through its own JSON text by the reader in the shared rules.
 * Callers get a pointer into that table, not a copy, and must handle null.
 */
#include "server/model/UnitTypes.h"

#include <algorithm>
#include <map>

#include "data/rules/Levels.h"
#include "data/rules/UnitReader.h"
#include "net/wire/JsonNode.h"
#include "server/core/Content.h"
#include "server/core/World.h"
#include "server/model/Army.h"

namespace server {
namespace {

struct UnitTypes {
  explicit UnitTypes(const Content& content) {
    for (const Json& row : content["units"].items()) {
      const JsonDocument document(row.text());
      // emplace keeps the first row if a card id occurs twice.
      byId.emplace(row["cid"].asInt(), MyJsonUtil::parseUnitDefinition(document));
    }
  }

  std::map<int, UnitDefinition> byId;
};

}  // namespace

const UnitDefinition* findUnitType(const World& world, int unitCardId) {
  const auto& types = world.content().derived<UnitTypes>().byId;
  const auto found = types.find(unitCardId);
  return found == types.end() ? nullptr : &found->second;
}

// The level follows from experience and rarity, capped at the unit's own maximum however much
// experience the card has.
int levelOf(const Card& card, const UnitDefinition& unit) {
  return std::min(MyUtil::getUnitLevelByExperience(static_cast<double>(card.exp), unit.rarity), unit.getMaxLevel());
}

}  // namespace server
