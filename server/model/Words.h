#pragma once

#include <string_view>

#include "server/core/World.h"

namespace server {

// The longest chat or loudspeaker line: 150 Chinese characters.
inline constexpr size_t kMaxLineBytes = 450;

// Whether players may show one another this text: not empty, not too long, and free of the words of filter.json.
bool isFitToShow(const World& world, std::string_view text, size_t maxBytes = kMaxLineBytes);

}  // namespace server
