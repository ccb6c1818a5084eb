#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One widget of a layout file (docs/layouts.md), with its styles, includes and repetitions worked out.
struct LayoutSource {
  // Every value is a list of texts: 20 is {"20"} and [4, "50%"] is {"4", "50%"}.
  using Value = std::vector<std::string>;

  // Nothing when the file is missing or malformed; either is reported.
  static std::optional<LayoutSource> load(const std::string& file);

  std::map<std::string, Value, std::less<>> properties;
  std::vector<LayoutSource> children;
};

}  // namespace ui
