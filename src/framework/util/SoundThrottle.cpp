/*
 * Gates sounds by one shared counter: after weight 10 plays from 0, 10 % 100 / 10 is 1 and blocks
 * it.
 */
#include "framework/util/SoundThrottle.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/platform/Audio.h"

void SoundThrottle::play(std::string_view name, int weight) {
  const int64_t digit = std::max(weight, 1);
  if (counter_ % (10 * digit) / digit > 0) return;
  Audio::playEffect(strf("sounds/%s", name));
  counter_ += digit;
}
