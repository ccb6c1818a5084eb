#pragma once

#include "shell/bridge/LumetNative.h"

namespace MyUtil {

// The answer to a forced update: has the host drop its copy of the game, and ends it.
inline void exitApp() {
  LumetNative::deleteSoFile();
  LumetNative::exitApp();
}

}  // namespace MyUtil
