#pragma once

#include <vector>

#include "data/records/BuildingBean.h"

class Scene;
class TQCreator;

// What a new player plays before the first login: a tour of the base, the map of the front, a guided attack and an air
// raid. It runs on scripts of its own and sends nothing. See docs/tutorial.md.
namespace Tutorial {

// The setting that says it has been finished or skipped.
inline constexpr char kDoneKey[] = "newbieTag";

inline constexpr char kBaseScript[] = "json/NewbieBase.j";
inline constexpr char kOutpostScript[] = "json/NewbieBattleBase.j";

// The kinds of scene script. The last two are also the SceneCodes that lead to their scenes.
inline constexpr int kHomeKind = 1002;
inline constexpr int kBattleKind = 1003;
inline constexpr int kAirRaidKind = 1004;

// Null for any other kind. Its `creatObj` gives null for buildings without a headquarters.
TQCreator* createSceneCreator(int kind, std::vector<BuildingBean> buildings);
// Reads the script and builds its scene; null when that fails.
Scene* createScriptedScene(const std::string& script, int kind);
Scene* createReadyScene();

}  // namespace Tutorial
