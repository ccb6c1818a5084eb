#include "home/Activities.h"

#include "engine/core/Log.h"

namespace Activities {

MenuItem* getButton(StartScene*, const HuodongBean&) {
  unbuilt("Activities::getButton");
  return nullptr;
}

}  // namespace Activities
