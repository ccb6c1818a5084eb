#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

class DiaLayer;
class Node;
class Sprite;

// What the tutorial lays over its scenes. A layer is taken to lie at the window's origin.
namespace Guidance {

// Of the display's pieces, which stay clear of every dim sheet and dialog.
inline constexpr int kDisplayZ = 20;

Sprite* addDimSheet(Node& layer, uint8_t opacity = 153);
// Darkens all but a circle, however large the window.
Node* createSpotlight(float scale);
// Swallows every touch that nothing of a higher priority takes.
Node* addShield(Node& layer);
// The same, but a tap calls back.
Node* addClickCatcher(Node& layer, int priority, Callback onTap);

// A black sheet and a dated caption, which both fade to reveal the scene. Gives the sheet, which stays.
Sprite* addOpening(Node& layer, std::string_view caption);
DiaLayer* openDialog(Node& scene, std::string_view script, int z);

// A line of instruction on a dark strip, anchored at its centre.
Node* createHint(std::string_view text);
// A pulsing ring about its origin, under a bobbing arrow.
Node* createLandingMark();
// A picture that swells and fades, for ever.
Sprite* createRipple(std::string_view picture, float scale, float seconds);

// A piece of the display appears, large, at the window's centre, and flies to the place and scale that it has now.
void flyIn(Node* piece);
// A small piece waits where it is, and then slides to its place.
void slideAfter(Node* piece, float delay, Point place, float scale);
// A button springs from a larger size to its own.
void popIn(Node* button, Callback then = {});

}  // namespace Guidance
