#pragma once

#include "bake/Cache.h"
#include "bake/Manifest.h"

namespace bake {

// The property lists and textures of all sheets, and the files of the loose pictures. The pictures must be planned.
std::vector<Product> pictureProducts(const Manifest& manifest, const Cache& cache);

}  // namespace bake
