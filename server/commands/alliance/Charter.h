#pragma once

#include <string_view>

#include "server/model/Alliance.h"

// Who may do what in an alliance, and what it may be called.
namespace server {

// A handler for the members in that UnionRole or a higher one. Anybody else is refused.
Routes::Handler forRole(int lowestRole, void (*handler)(Request& request, Alliance& alliance));

// Null for a name that an alliance may take.
const char* objectionToName(World& world, std::string_view name);
// It may be empty.
bool isFitDeclaration(const World& world, std::string_view text);
bool isEmblem(std::string_view picture);

// The client reads its alliance anew, puts up its badge and enters its chat channel.
void pushOwnAlliance(Player& member);

}  // namespace server
