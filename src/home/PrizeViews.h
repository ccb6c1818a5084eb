#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

class ParticleSystem;

// What the shop, the lottery and the reward box share in showing goods.

// A frame that the server has named; when there is no such frame, a sprite that draws nothing.
Sprite* createGoodsIcon(std::string_view frame);
// The same, scaled in proportion to just fit the box.
Sprite* createGoodsIcon(std::string_view frame, Size box, float largestScale = 2);

// Rays that turn for ever.
Sprite* createTurningLight(float scale);

// Adds the `index`th of a row of prizes, which appear one after the other: the icon lands, and then the text beside it
// fades in. `landing` runs when the icon has landed.
void addPrizePopIn(Node* parent, int index, std::string_view icon, std::string_view text, Point place, float textGap,
                   Action* landing = nullptr);
// When that prize's text begins to show.
constexpr float prizeTextDelay(int index) { return 0.4F * static_cast<float>(index) + 0.2F; }

// Sets one off at a random place in the window's upper part.
ParticleSystem* addFirework(Node* parent, int z = 0);

// Lets a window-sized panel grow into place.
void growIn(Node* panel);
