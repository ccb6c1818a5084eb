#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

class Node;

struct GuideLook {
  float fontSize = 25;
  uint8_t backdrop = 180;  // the opacity behind the caption
  Point bob{0, -10};
};

// A bobbing arrow with a caption, which shows a new player what to tap. Both places are in the parent's coordinates.
// At rotation 0 the arrow stands on its place and points down at it.
Node* createGuideArrow(Point arrowPlace, float rotation, std::string_view caption, Point captionPlace,
                       const GuideLook& look = {});
