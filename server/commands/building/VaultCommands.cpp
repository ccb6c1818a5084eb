// The vault has no commands, but its record tells an attacker how much it protects.

#include "data/rules/ProducerTable.h"
#include "data/rules/Vault.h"
#include "server/commands/building/Site.h"
#include "server/model/Catalogue.h"

namespace server {
namespace {

void showProtection(const BuildingShown& event) {
  const Building& vault = event.building;
  if (vault.tag != BuildingTag::kVault || vault.sid == BuildingStateId::kUnbuilt) return;
  const Base& base = event.owner.saved<Base>();
  const int mills =
      Vault::countMills(Producers::weightedCount(ResourceType::kIron, [&](int tag) { return base.count(tag); }));
  const ServerBuilding& row = *catalogueOf(event.owner.world()).find(vault.tag);
  event.record.set("arg0", std::max(Vault::protection(row, vault.level, event.owner.profile().level(), mills), 0.F));
}

}  // namespace

void addVaultCommands(Routes& routes) { routes.when<BuildingShown>(showProtection); }

}  // namespace server
