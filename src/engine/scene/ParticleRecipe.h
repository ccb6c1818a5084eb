#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

// What a particle file says, with its keys beside each member. Lengths are in points, angles in degrees (anticlockwise
// from the right for the direction, clockwise for the spin), colours from 0 to 1.
struct ParticleRecipe {
  // A mean, and how far to either side of it a particle's own value may lie ("…Variance").
  struct Spread {
    float mean = 0;
    float variance = 0;
  };

  // Each file is read once. A missing one gives a recipe that emits nothing.
  static const ParticleRecipe& load(std::string_view file);

  int maxParticles = 0;              // maxParticles
  float duration = 0;                // duration
  float emissionRate = 0;            // emissionRate, per second; by default maxParticles / particleLifespan
  Spread life;                       // particleLifespan
  Spread direction;                  // angle
  Spread speed;                      // speed
  Point placeVariance;               // sourcePositionVariancex, …y
  Point gravity;                     // gravityx, gravityy
  Spread radialAcceleration;         // radialAcceleration, radialAccelVariance
  Spread tangentialAcceleration;     // tangentialAcceleration, tangentialAccelVariance
  Spread startSize;                  // startParticleSize
  Spread endSize;                    // finishParticleSize; negative keeps the start size
  Spread startSpin;                  // rotationStart
  Spread endSpin;                    // rotationEnd
  std::array<Spread, 4> startColor;  // startColorRed, startColorVarianceRed, …Green, …Blue, …Alpha
  std::array<Spread, 4> endColor;    // finishColorRed, …
  Blend blend = Blend::Normal;       // blendFuncDestination: 1 is additive
  std::string texture;               // textureFileName, beside the file
};
