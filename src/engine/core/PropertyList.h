#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

// One value of an XML property list. A value that is absent reads as empty, 0 or false.
struct PropertyList {
  // Nothing when the asset is missing or is no property list; either is reported.
  static std::optional<PropertyList> load(std::string_view file);
  static std::optional<PropertyList> parse(std::string_view xml);

  const PropertyList& operator[](std::string_view member) const;
  bool has(std::string_view member) const;

  float number() const;
  // From "{{x,y},{w,h}}".
  Rect rect() const;

  std::string key;                     // in a dictionary, the name of this entry
  std::string text;                    // of a string or a number; "1" or "0" for a boolean
  std::vector<PropertyList> children;  // of a dictionary or an array, in file order
};
