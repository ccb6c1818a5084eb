#pragma once

#include "bake/Cache.h"
#include "bake/Templates.h"

namespace bake {

// Turns the manifest's pictures into PNGs in the cache. Constructing it gives every picture its entry.
class Studio {
 public:
  Studio(std::vector<Picture>& pictures, const Sources& sources, const Templates& templates, const Cache& cache);

  // How many pictures `render` would render: those that the cache lacks, and those that they embed, each entry once.
  size_t lacking(const std::vector<const Picture*>& pictures) const;
  // Renders those of the pictures that the cache lacks, after any that they embed, and counts each in `progress`.
  // Returns how many it rendered.
  size_t render(const std::vector<const Picture*>& pictures, Progress& progress) const;

 private:
  struct Drawing {
    std::string svg;
    std::vector<const Picture*> embedded;
    size_t level = 0;  // 0 for a model, else one more than the highest level that it embeds
    bool planning = false;
  };

  void planDrawing(Picture& picture);
  // What the cache lacks of the pictures and of what they embed, by the level of their drawings.
  std::map<size_t, std::vector<const Picture*>> missingByLevel(const std::vector<const Picture*>& pictures) const;

  const Sources& sources_;
  const Templates& templates_;
  const Cache& cache_;
  std::map<std::string, Picture*> byName_;
  std::map<const Picture*, Drawing> drawings_;
};

// Renders an SVG text to a PNG file. The text may show entries of the cache by their names.
void rasterise(const std::string& svg, const fs::path& file, const Workbench& bench, const Cache& cache);

}  // namespace bake
