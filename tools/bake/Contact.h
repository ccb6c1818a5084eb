#pragma once

#include "bake/Studio.h"

namespace bake {

// Writes the pictures whose name, sheet or manifest holds one of the patterns side by side, each above its name, at
// `zoom` pixels per point. Further pages go to files numbered from 2. Returns the files written.
std::vector<fs::path> writeContactSheet(const fs::path& file, const std::vector<std::string>& patterns, double zoom,
                                        const Manifest& manifest, const Studio& studio, const Cache& cache);

}  // namespace bake
