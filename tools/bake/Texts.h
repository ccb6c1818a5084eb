#pragma once

#include "bake/Cache.h"
#include "bake/Templates.h"

namespace bake {

// The localisation table, merged from all *.strings files.
Product stringTable(const Sources& sources);

// The characters that a bitmap font must hold: ASCII, and all those of the scripts in the row's `texts` folders.
std::set<std::string> charactersOf(const Row& font, const Sources& sources);

// A bitmap font's description and its picture.
std::vector<Product> fontProducts(const Row& font, const Sources& sources, const Templates& templates,
                                  const Cache& cache);

}  // namespace bake
