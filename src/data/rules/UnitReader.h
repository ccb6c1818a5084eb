#pragma once

#include <optional>

#include "data/rules/UnitDefinition.h"
#include "net/wire/JsonNode.h"

// Reads the unit definition format. Absent keys keep their defaults; unknown keys and kinds are left out.
namespace MyJsonUtil {

UnitDefinition parseUnitDefinition(JsonNode object);

// `member` is named after its kind, such as "mta".
std::optional<BehaviourDefinition> parseUnitStateCreator(JsonNode member);
// The first member of `holder` names the kind.
std::optional<RadarDefinition> parseRadar(JsonNode holder);
std::optional<BulletDefinition> parseBullet(JsonNode holder);
// The last member of `holder` that names a kind counts.
std::optional<AnimationDefinition> parseAniamtePlayer(JsonNode holder);
DeployButtonDefinition parseBaseDeployButton(JsonNode holder);

EffectDefinition parseEffect(JsonNode object);

}  // namespace MyJsonUtil
