#pragma once

class Animate;
struct AnimationDefinition;

// The players turn a troop type's animation and a direction (0 to 7) into an action that plays it once. Any other
// direction gives an animation without frames.

namespace TQSimpleAnimatePlayer {
Animate* getAnimateByDir(const AnimationDefinition& definition, int direction);
}

namespace TQWithFXAnimatePlayer {
Animate* getAnimateByDir(const AnimationDefinition& definition, int direction);
}

// Whichever of the two the definition asks for.
namespace TQBaseAnimatePlayer {
Animate* getAnimateByDir(const AnimationDefinition& definition, int direction);
}
