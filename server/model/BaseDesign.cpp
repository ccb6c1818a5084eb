/*
 * Builds a whole base from a plan, a strength and a seed. The plan's parts are placed around the
 * origin, turned and perhaps mirrored together, and shifted to the map's centre; scenery then
 * fills free land outside them. All chance comes from one generator, so adding, dropping or
 * reordering a draw changes the bases that existing seeds give.
 */
#include "server/model/BaseDesign.h"

#include <algorithm>
#include <random>
#include <utility>

#include "data/rules/Growth.h"
#include "data/rules/ProducerTable.h"
#include "server/model/Catalogue.h"

namespace server {
namespace {

constexpr float kCentre = (Base::kSide - 1) / 2.F;
constexpr int kStrengthPerLevel = 5;

// Places count in tiles from the centre of the map, where the headquarters stands. Each part of a plan is there from
// some strength on, and repeats evenly around that centre.
struct Plan {
  struct Site {
    int from = 1;
    std::vector<int> tags;  // one, two or four: a building for each turn
    float x = 0;
    float y = 0;

    void fields(auto&& field) {
      field("from", from);
      field("tags", tags);
      field("x", x);
      field("y", y);
    }
  };

  // The outline of a rectangle, which may be a mere line.
  struct Wall {
    int from = 1;
    int turns = 1;
    float x = 0;
    float y = 0;
    int width = 1;
    int height = 1;

    void fields(auto&& field) {
      field("from", from);
      field("turns", turns);
      field("x", x);
      field("y", y);
      field("width", width);
      field("height", height);
    }
  };

  std::vector<Site> sites;
  std::vector<Wall> walls;

  void fields(auto&& field) {
    field("sites", sites);
    field("walls", walls);
  }
};

class Builder {
 public:
  Builder(const World& world, int strength, unsigned seed)
      : catalogue_(catalogueOf(world)), strength_(strength), chance_(seed) {
    // While the product stays below the modulus, this generator's first number is the seed times
    // 48271. For small seeds its remainder by 4 would then follow directly from the seed's own,
    // and the seed also picks the plan.
    chance_.discard(1);
    quarterTurns_ = below(4);
    mirrored_ = below(2) == 1;
    base_.producedUntil = world.now();
  }

  // Moves the base out, so a builder serves for one call.
  Base build(const Plan& plan) && {
    place(BuildingTag::kHeadquarters, 0, 0, 0);
    for (const Plan::Site& site : plan.sites) {
      const int turns = site.from <= strength_ ? static_cast<int>(site.tags.size()) : 0;
      // Spreads the turns over the circle: two tags stand at quarter turns 0 and 2, four at 0, 1,
      // 2 and 3.
      for (int turn = 0; turn < turns; ++turn) place(site.tags[turn], site.x, site.y, turn * 4 / turns);
    }
    for (const Plan::Wall& wall : plan.walls) {
      for (int turn = 0; wall.from <= strength_ && turn < wall.turns; ++turn) raise(wall, turn * 4 / wall.turns);
    }
    plantScenery();
    return std::move(base_);
  }

 private:
  int below(int count) { return static_cast<int>(chance_() % static_cast<unsigned>(count)); }

  void place(int tag, float x, float y, int quarterTurns) {
    // Each pass turns the place by a quarter about the centre: (3, 1) becomes (-1, 3), then (-3,
    // -1). The turn of the whole plan is added to the part's own.
    for (int i = 0; i < quarterTurns + quarterTurns_; ++i) x = -std::exchange(y, x);
    if (mirrored_) std::swap(x, y);
    // The farthest centre along either axis, which plantScenery needs; everything else must be
    // placed before it runs.
    reach_ = std::max({reach_, std::abs(x), std::abs(y)});

    // Nothing here checks the kind or the room, so a plan may name only tags in the catalogue and
    // must keep its parts apart itself.
    const ServerBuilding& kind = *catalogue_.find(tag);
    // Strength 12 gives level 3, and 4 for the headquarters, unless the kind's highest level is
    // lower.
    const int level = 1 + strength_ / kStrengthPerLevel + (tag == BuildingTag::kHeadquarters ? 1 : 0);
    Building& building =
        base_.add({.tag = tag, .level = std::min(level, kind.maxLevel), .x = kCentre + x, .y = kCentre + y});
    if (Producers::isProducer(tag)) {
      building.arg0 = MyUtil::updateLevelByRate(0, kind.baseDamage, building.level, kind.updateDamageRate);
    }
  }

  void raise(const Plan::Wall& wall, int quarterTurns) {
    for (int i = 0; i < wall.width; ++i) {
      for (int j = 0; j < wall.height; ++j) {
        // Skips the inside: a 4 by 3 wall has 10 pieces, not 12. With a width or height of 1
        // nothing is inside, and the line is whole.
        if (i > 0 && j > 0 && i < wall.width - 1 && j < wall.height - 1) continue;
        place(BuildingTag::kWall, wall.x + static_cast<float>(i), wall.y + static_cast<float>(j), quarterTurns);
      }
    }
  }

  // Groves and boulders, on the land that has not been cleared yet.
  void plantScenery() {
    constexpr int kGroves = 7;
    constexpr int kGroveSide = 6;
    constexpr int kGrove[] = {BuildingTag::kPineTree, BuildingTag::kPineTree, BuildingTag::kPineTree,
                              BuildingTag::kSmallStone};
    const int distance = static_cast<int>(reach_) + kGroveSide;
    for (int grove = 0; grove < kGroves; ++grove) {
      const int along = below(2 * distance) - distance;
      // Together with the swap of axes for odd groves this goes round the four sides in turn, so
      // seven groves leave one side with a single grove and the others with two.
      const int across = grove % 4 < 2 ? distance : -distance;
      for (const int tag : kGrove) {
        // The map's centre is 29.5, so an odd width needs another half to lie on a whole tile,
        // such as 30.
        const float half = catalogue_.find(tag)->width % 2 == 0 ? 0 : 0.5F;
        const auto near = [&](int offset) {
          const int scattered = offset + below(kGroveSide) - kGroveSide / 2;
          return kCentre + half + static_cast<float>(scattered);
        };
        const Building piece{.tag = tag, .x = near(grove % 2 ? along : across), .y = near(grove % 2 ? across : along)};
        // A piece that would leave the map or touch another building's ground is dropped, not
        // moved, so a base may have fewer.
        if (base_.hasRoomFor(piece, catalogue_)) base_.add(piece);
      }
    }
  }

  const BuildingCatalogue& catalogue_;
  int strength_;
  std::minstd_rand chance_;
  int quarterTurns_ = 0;
  bool mirrored_ = false;
  float reach_ = 0;
  Base base_;
};

}  // namespace

Base designBase(const World& world, int strength, int seed) {
  const auto& plans = world.content().as<std::vector<Plan>>("plans");
  // Unsigned, because the remainder of a negative seed would be no valid index. There must be at
  // least one plan.
  const auto choice = static_cast<unsigned>(seed);
  return Builder(world, strength, choice).build(plans[choice % plans.size()]);
}

}  // namespace server
