#pragma once

#include "bake/Cache.h"
#include "bake/Templates.h"

namespace bake {

// Turns the manifest's pictures into PNGs in the cache. Constructing it gives every picture its entry.
class Studio {
 public:
  Studio(std::vector<Picture>& pictures, const Sources& sources, const Templates& templates, const Cache& cache);

  // Renders those of the pictures that the cache lacks, after any that they embed. Returns how many it rendered.
  size_t render(const std::vector<const Picture*>& pictures) const;

 private:
  struct Drawing {
    std::string svg;
    std::vector<const Picture*> embedded;
    size_t level = 0;  // 0 for a model, else one more than the highest level that it embeds
    bool planning = false;
  };

  void planDrawing(Picture& picture);

  const Sources& sources_;
  const Templates& templates_;
  const Cache& cache_;
  std::map<std::string, Picture*> byName_;
  std::map<const Picture*, Drawing> drawings_;
};

// Renders an SVG text to a PNG file. The text may show entries of the cache by their names.
void rasterise(const std::string& svg, const fs::path& file, const Workbench& bench, const Cache& cache);

}  // namespace bake
