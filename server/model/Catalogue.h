#pragma once

#include "data/rules/BuildingCatalogue.h"
#include "server/core/World.h"

namespace server {

// The building kinds of this server: the client's built-in rows with the changes and additions of catalogue.json.
struct Catalogue : BuildingCatalogue {
  explicit Catalogue(const Content& content);

  std::string packed;  // as "push.serverBuildings" carries it
};

inline const Catalogue& catalogueOf(const World& world) { return world.content().derived<Catalogue>(); }

}  // namespace server
