#pragma once

#include <vector>

#include "engine/render/DrawList.h"

// Where one frame's picture can differ from the one before it: a few rectangles of the window, in points, that hold
// every quad that one list draws and the other does not draw in the same place, order, picture and clip. Drawn
// within them over the older picture, the newer list gives its own picture. Empty when the two lists are the same.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);
