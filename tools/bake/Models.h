#pragma once

#include "bake/Cache.h"
#include "bake/Manifest.h"

namespace bake {

// Gives each of these pictures, which are all models, its cache entry.
void planModels(const std::vector<Picture*>& models, const Sources& sources);

// Renders planned models into the cache, many to a POV-Ray run, and counts each in `progress`.
void renderModels(const std::vector<const Picture*>& models, const Sources& sources, const Cache& cache,
                  Progress& progress);

}  // namespace bake
