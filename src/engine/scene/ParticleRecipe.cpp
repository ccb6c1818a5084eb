/*
 * Turns a property list file into a ParticleRecipe and keeps the result under the file's name.
 * load looks in the shared cache first and calls read only on a miss. The references that it hands
 * out survive later loads, as a std::map does not move its entries when others are added.
 */
#include "engine/scene/ParticleRecipe.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Singleton.h"

namespace {

struct RecipeCache {
  std::map<std::string, ParticleRecipe, std::less<>> recipes;
};

ParticleRecipe read(std::string_view file) {
  // A file that does not load is read as an empty list, and load keeps that result too.
  const PropertyList list = PropertyList::load(file).value_or(PropertyList{});
  const auto number = [&](const std::string& key) { return list[key].number(); };
  const auto spread = [&](const std::string& key) {
    return ParticleRecipe::Spread{number(key), number(key + "Variance")};
  };
  const auto color = [&](const std::string& key) {
    // The word Variance goes before the channel: startColor and Red read startColorRed and
    // startColorVarianceRed.
    const auto channel = [&](const char* name) {
      return ParticleRecipe::Spread{number(key + name), number(key + "Variance" + name)};
    };
    return std::array{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
  };
  const std::string& texture = (list.has("textureFileName") ? list : list["metadata"])["textureFileName"].text;

  // Without an emission rate of its own, the effect gets the one that keeps maxParticles alive:
  // 100 particles that live 2 seconds need 50 a second. The floor of 0.01 keeps a lifespan of zero
  // from dividing by zero.
  return {
      .maxParticles = static_cast<int>(number("maxParticles")),
      .duration = number("duration"),
      .emissionRate = list.has("emissionRate") ? number("emissionRate")
                                               : number("maxParticles") / std::max(number("particleLifespan"), 0.01F),
      .life = spread("particleLifespan"),
      .direction = spread("angle"),
      .speed = spread("speed"),
      .placeVariance = {number("sourcePositionVariancex"), number("sourcePositionVariancey")},
      .gravity = {number("gravityx"), number("gravityy")},
      .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
      .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
      .startSize = spread("startParticleSize"),
      .endSize = spread("finishParticleSize"),
      .startSpin = spread("rotationStart"),
      .endSpin = spread("rotationEnd"),
      .startColor = color("startColor"),
      .endColor = color("finishColor"),
      .blend = number("blendFuncDestination") == 1 ? Blend::Additive : Blend::Normal,
      .texture = texture.empty() ? "" : Assets::sibling(file, texture),
  };
}

}  // namespace

const ParticleRecipe& ParticleRecipe::load(std::string_view file) {
  auto& recipes = singleton<RecipeCache>()->recipes;
  const auto known = recipes.find(file);
  return known != recipes.end() ? known->second : recipes[std::string(file)] = read(file);
}
