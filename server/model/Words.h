#pragma once

#include <string_view>

#include "server/core/World.h"

namespace server {

// The longest chat or loudspeaker line: 150 Chinese characters.
inline constexpr size_t kMaxLineBytes = 450;

// Whether players may show one another this text: not empty, not too long, and free of the words of filter.json.
bool isFitToShow(const World& world, std::string_view text, size_t maxBytes = kMaxLineBytes);

// Whether the text holds a control character (U+0000 to U+001F, U+007F to U+009F). A name with one could end early
// where the client reads it as a C string, break the lines that show it, or look like another name.
bool hasControlCharacter(std::string_view text);

}  // namespace server
