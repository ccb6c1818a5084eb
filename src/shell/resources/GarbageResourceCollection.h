#pragma once

#include <map>
#include <set>
#include <string>

// The sprite sheets and lone textures that belong to the scene on show, released together at the next scene change.
class GarbageResourceCollection {
 public:
  static GarbageResourceCollection* getInstance();

  // A sheet that is already registered keeps its first texture.
  void addGarbage(const std::string& sheet, const std::string& texture) { sheets_.emplace(sheet, texture); }
  void addGarbage(const std::string& texture) { textures_.insert(texture); }
  void removeGarbage(const std::string& sheet) { sheets_.erase(sheet); }

  void GarbageCollection();

 private:
  std::map<std::string, std::string> sheets_;
  std::set<std::string> textures_;
};
