#pragma once

#include <string_view>
#include <vector>

#include "data/records/UnionFightRecords.h"
#include "engine/core/Callback.h"

class UnionFightScene;

// The boards of the alliance war. Each but the question replaces the one that is open.
namespace WarViews {

void showRanking(UnionFightScene& scene, const std::vector<RankInfo>& ranks);
void showRooms(UnionFightScene& scene, const std::vector<RoomBean>& rooms);
void showSeats(UnionFightScene& scene, const std::vector<RoomRole>& seats);
void showResults(UnionFightScene& scene, const std::vector<RoomResultBean>& results);
void showChoice(UnionFightScene& scene, const std::vector<UfCreator>& types);
void showQuestion(UnionFightScene& scene, std::string_view question, Callback onSure);

}  // namespace WarViews
