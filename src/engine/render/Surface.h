/*
 * Ties an SDL surface to a unique owner that frees it.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An owned SDL surface.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
