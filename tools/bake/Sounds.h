#pragma once

#include "bake/Cache.h"
#include "bake/Manifest.h"

namespace bake {

// A sound's file: its layers synthesised by SoX or played from a score, mixed, and brought to its level.
Product soundProduct(const Sound& sound, const Sources& sources);

}  // namespace bake
