// What a new player starts with, and what every login is told. The login itself is GameSession's.

#include <algorithm>

#include "data/rules/Levels.h"
#include "server/core/Request.h"
#include "server/model/Base.h"
#include "server/model/Catalogue.h"

namespace server {
namespace {

// A straight run or the outline of a rectangle, so that a description need not list every piece.
struct WallOutline {
  // All four bounds are inclusive. Equal top and bottom, or equal left and right, make a straight
  // run.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int level = 1;

  void fields(auto&& field) {
    field("left", left);
    field("top", top);
    field("right", right);
    field("bottom", bottom);
    field("level", level);
  }
};

void addWalls(Base& base, const WallOutline& outline) {
  for (int y = outline.top; y <= outline.bottom; ++y) {
    for (int x = outline.left; x <= outline.right; ++x) {
      // Skips the inside: from 0,0 to 2,2 only the piece at 1,1 is left out, which makes 8 walls.
      // The pieces get no id here; completeBase numbers them.
      if (x != outline.left && x != outline.right && y != outline.top && y != outline.bottom) continue;
      base.buildings.push_back(
          {.tag = BuildingTag::kWall, .level = outline.level, .x = static_cast<float>(x), .y = static_cast<float>(y)});
    }
  }
}

void completeProfile(const PlayerCreated& event) {
  Profile& profile = event.player.profile();
  // Runs only while there is no nickname, so a described one stays. Player 5 tries 1005 first,
  // then 1006 and so on until a name is free in this world.
  for (int number = 1000 + event.player.id(); profile.nickname.empty(); ++number) {
    const std::string nickname = "指挥官" + std::to_string(number);
    if (!event.player.world().findPlayerNamed(nickname)) profile.nickname = nickname;
  }
  const Json& described = event.description["profile"];
  // A described experience wins over a described level.
  if (described.has("level") && !described.has("experience")) {
    profile.experience = static_cast<int64_t>(MyUtil::getExperienceByLevel(described["level"].asInt() - 1));
  }
  // Described in seconds from now, but kept as the moment when it ends.
  if (described.has("shield"))
    profile.shieldUntil = event.player.world().now() + described["shield"].asLong() * kSecond;
}

void completeBase(const PlayerCreated& event) {
  World& world = event.player.world();
  Base& base = event.player.saved<Base>();
  // Before the numbering below, so that the walls get ids too.
  for (const auto& outline : fromJson<std::vector<WallOutline>>(event.description["base"]["walls"]))
    addWalls(base, outline);
  // First lifts nextId above the ids already given, so that new ones cannot repeat them. With ids
  // 7, 0 and 0 and nextId at 1, it becomes 8, the two get 8 and 9, and nextId ends at 10.
  for (const Building& building : base.buildings) base.nextId = std::max(base.nextId, building.id + 1);
  for (Building& building : base.buildings) {
    if (building.id == 0) building.id = base.nextId++;
  }
  base.producedUntil = world.now();
}

void sendLoginPushes(const LoggedIn& event) {
  Player& player = event.player;
  World& world = player.world();
  const Content& content = world.content();

  // A copy, so that what is set for this login leaves the shared content alone.
  Json args = content["args"];
  args.set("serverName", world.info().name);
  // Has to come before the push below, which moves args away.
  world.announce(ArgsWanted{player, args});

  player.pushMsg("push.serverBuildings", catalogueOf(world).packed);
  player.pushMsg("push.unitBeans", content["units"].packed());
  player.push("push.args", std::move(args));
  player.pushMsg("push.sync", std::to_string(world.now()));
  player.push("push.settings", {{"changeAvatar", true}, {"changeFlag", true}});
  player.push("push.filterArray", {{"filterArray", content["filter"]}});
}

}  // namespace

void addLoginCommands(Routes& routes) {
  // Base and profile are completed at creation, not at login, so logging in again neither
  // renumbers buildings nor renews the shield.
  routes.first<PlayerCreated>(completeBase);
  routes.first<PlayerCreated>(completeProfile);
  routes.first<LoggedIn>(sendLoginPushes);
}

}  // namespace server
