#pragma once

#include <array>
#include <cstdint>

#include "data/records/UnionRecords.h"
#include "data/rules/Codes.h"
#include "data/rules/Prices.h"

// One of the four resources that an alliance holds.
struct UnionResource {
  int type;
  const char* name;
  const char* widgetSuffix;  // the layouts' word for it
  const char* shortageKey;
  std::int64_t UnionBean::*amount;
  int ServerArgs::*perContribution;
};

// In the order in which they are shown and checked.
inline constexpr std::array<UnionResource, 4> kUnionResources{{
    {ResourceType::kDiamond, "钻石", "diamond", "unionRourceDiamondNotEnough", &UnionBean::diamond,
     &ServerArgs::diamondPerContribute},
    {ResourceType::kIron, "钢铁", "iron", "unionRourceIronNotEnough", &UnionBean::iron, &ServerArgs::ironPerContribute},
    {ResourceType::kOil, "石油", "oil", "unionRourceOilNotEnough", &UnionBean::oil, &ServerArgs::oilPerContribute},
    {ResourceType::kGlory, "功勋", "honor", "unionRourcGloryNotEnough", &UnionBean::glory,
     &ServerArgs::gloryPerContribute},
}};
