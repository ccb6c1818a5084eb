#pragma once

#include <set>

#include "bake/Expression.h"
#include "bake/Sources.h"

namespace bake {

// What the rows of every kind have in common.
struct Row {
  std::string place;  // file and line
  std::string name;
  std::string source;  // a template's name, or a model's file name
  Values parameters;
  Values defaults;  // from `set`: unlike parameters, these need not suit the source

  std::string option(std::string_view key, std::string_view fallback) const {
    return valueOr(parameters, key, valueOr(defaults, key, fallback));
  }
};

struct Picture : Row {
  enum class Use { Frame, File, Scratch };

  Use use = Use::File;
  std::string sheet;
  int width = 0, height = 0;  // pixels
  std::string entry;          // its PNG in the cache, once planned

  bool isModel() const { return source.ends_with(".pov") || source.ends_with(".inc"); }
};

// A property list: a sprite sheet, a particle description, or both.
struct Sheet {
  std::string place;
  bool hasFrames = false;
  // Each frame is cut to the part of its picture that shows, with a transparent margin, and keeps the whole size.
  bool cut = false;
  std::set<std::string> textures;
  Values keys;
};

struct Sound : Row {
  std::vector<std::vector<std::string>> layers;
  std::vector<std::string> master;
};

// All that the *.bake files ask for, with their loops unrolled.
struct Manifest {
  std::vector<Picture> pictures;
  std::map<std::string, Sheet> sheets;
  std::vector<Row> documents;
  std::vector<Row> fonts;
  std::vector<Sound> sounds;
};

Manifest readManifest(const Sources& sources);

}  // namespace bake
