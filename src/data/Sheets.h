#pragma once

#include <string_view>

namespace MyUtil {

// Loads the sheet of that base name from the folder "soldiers", to stay until the next scene change. An empty name
// loads nothing.
bool addTexture(std::string_view name);

}  // namespace MyUtil
