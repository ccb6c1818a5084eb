#pragma once

#include "base/BuildingKind.h"

// The rows of BuildingKind::all().
namespace kinds {

BuildingKind ZhiHuiSuoHideMode();  // headquarters
BuildingKind ZhiHuiSuo();          // its variant for the demonstration base, which is no row
BuildingKind BingYing();           // barracks
BuildingKind LianLuoZhongXin();    // liaison centre
BuildingKind DamagedLianLuoZhongXin();

BuildingKind YouTian();     // oil refinery
BuildingKind KuangChang();  // steel mill
BuildingKind SuperYouTian();
BuildingKind SuperKuangChang();
BuildingKind Cellar();         // vault
BuildingKind GarbageCenter();  // recycling centre

BuildingKind Wall();
BuildingKind CombineWall(int tag);
BuildingKind DiaoBao();  // machine-gun bunker
BuildingKind GoldDiaoBao();
BuildingKind DaPao();  // anti-tank gun
BuildingKind M45Quadmount();
BuildingKind M6Mines();
BuildingKind Jammer();
BuildingKind FreezeTower();
BuildingKind Ammunition();
BuildingKind Aggrandizement();

BuildingKind Ghost();            // tombstone
BuildingKind Ornament(int tag);  // scenery

using enum BuildingKind::Category;
using Limit = BuildingKind::Limit;

inline constexpr char kScaffold2x2[] = "buildstruct2x2(0).png";
inline constexpr char kScaffold3x3[] = "buildstruct3x3(0).png";
inline constexpr char kScaffold4x4[] = "buildstruct4x4(0).png";

// A scaffoldLife that does not depend on the catalogue.
inline auto fixedLife(float life) {
  return [life](const KindSetup&) { return life; };
}

}  // namespace kinds
