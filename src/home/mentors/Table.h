#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"

class Layer;

namespace Mentors {

// The frame that both panels have: a line for one person on top, then column titles, each with its x from the centre.
Layer* createTable(Size size, std::string_view title, std::initializer_list<std::pair<const char*, int>> columns);

}  // namespace Mentors
