#include "server/model/Catalogue.h"

#include <algorithm>

namespace server {

Catalogue::Catalogue(const Content& content) {
  Json::Array kinds = Json::parse(builtInJson()).value().items();
  // The built-in rows spell this key in a way that the client does not read.
  for (Json& kind : kinds) kind.set("unLockLevel", kind["unlockLevel"].asString());

  for (const Json& changes : content["catalogue"].items()) {
    const auto found =
        std::ranges::find(kinds, changes["tag"].asInt(), [](const Json& row) { return row["tag"].asInt(); });
    Json& kind = found == kinds.end() ? kinds.emplace_back() : *found;
    for (const auto& [key, value] : changes.members()) kind.set(key, value.isString() ? value : Json(value.text()));
  }

  const Json all(std::move(kinds));
  rows = BuildingCatalogue::fromJson(all.text()).value().rows;
  packed = all.packed();
}

}  // namespace server
