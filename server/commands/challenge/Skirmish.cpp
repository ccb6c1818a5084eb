/*
 * Computes one second of battle for all squads, as the round that a match repeats until it ends.
 * Targets, distances and deaths are judged on a copy taken at the start, while moves and damage go
 * into the live list, so the order of the squads gives no advantage. Within a round a squad either
 * walks, fires, recovers or stands still.
 */
#include "server/commands/challenge/Skirmish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace server {
namespace {

using Squad = ChallengeSquad;

constexpr double kSpeed = 1;
constexpr double kRange = 7;
// A squad deals its own full health in so many seconds.
constexpr int kSecondsToMatch = 16;
// Share of a blow that still reaches a squad under the hold order.
constexpr double kDugInShare = 0.6;
constexpr int kSecondsToRecover = 30;

const Squad* nearestEnemy(const std::vector<Squad>& squads, const Squad& own) {
  const auto distance = [&own](const Squad& other) { return std::hypot(other.x - own.x, other.y - own.y); };
  const Squad* nearest = nullptr;
  for (const Squad& other : squads) {
    // Fallen squads are no targets, and of two equally near ones the earlier in the list wins.
    if (other.unionId != own.unionId && other.hp > 0 && (!nearest || distance(other) < distance(*nearest)))
      nearest = &other;
  }
  return nearest;
}

// The client's eight directions begin along the y axis and turn towards x.
int directionOf(double dx, double dy) {
  // Adding 8 before the remainder brings the negative half into 0 to 7: straight along +x gives 2,
  // along -x gives -2 + 8 = 6, along -y gives 4.
  return static_cast<int>(std::lround(std::atan2(dx, dy) / std::numbers::pi * 4) + 8) % 8;
}

}  // namespace

Json fightOneSecond(std::vector<Squad>& squads) {
  const std::vector<Squad> before = squads;
  std::vector<Json> rows;
  for (size_t i = 0; i < squads.size(); ++i) {
    Squad& squad = squads[i];
    Json& row = rows.emplace_back(Json{{"rId", squad.userId}, {"mTg", 0}, {"d", 0}});
    const Squad* enemy = nearestEnemy(before, before[i]);
    // The row added above stays, so rows and squads keep the same indexes for the last loop.
    if (before[i].hp <= 0 || !enemy) continue;

    double dx = enemy->x - squad.x;
    double dy = enemy->y - squad.y;
    const bool inRange = std::hypot(dx, dy) <= kRange;
    const bool hasGoal = squad.order == Squad::kRetreat || squad.order == Squad::kGather;
    // Closer than one step counts as arrived, which prevents overshooting and keeps the division
    // below away from zero.
    const bool travels = hasGoal && std::hypot(squad.goalX - squad.x, squad.goalY - squad.y) >= kSpeed;
    if (travels) {
      dx = squad.goalX - squad.x;
      dy = squad.goalY - squad.y;
    }
    row.set("d", directionOf(dx, dy));

    // A travelling squad does not fire, even with an enemy in range. An attacker advances only
    // until its target is within 7 tiles.
    if (travels || (squad.order == Squad::kForward && !inRange)) {
      const double share = kSpeed / std::hypot(dx, dy);
      squad.x += dx * share;
      squad.y += dy * share;
    } else if (inRange) {
      const double blow =
          static_cast<double>(squad.fullHp) / kSecondsToMatch * (enemy->order == Squad::kHold ? kDugInShare : 1);
      // The enemy points into the copy, so its index there finds the live squad. With 1600 full
      // health a blow takes 100, or 60 from a dug-in target.
      squads[enemy - before.data()].hp -= static_cast<int>(std::ceil(blow));
      row.set("mTg", 1).set("fid", enemy->userId);
    } else if (squad.order == Squad::kRetreat) {
      squad.hp = std::min(squad.hp + squad.fullHp / kSecondsToRecover, squad.fullHp);
    }
  }
  // Needs a loop of its own: a squad late in the list may still have hit an earlier one, and
  // several blows can push health below zero.
  for (size_t i = 0; i < squads.size(); ++i) {
    squads[i].hp = std::max(squads[i].hp, 0);
    rows[i].set("x", squads[i].x).set("y", squads[i].y).set("hp", squads[i].hp);
  }
  return rows;
}

}  // namespace server
