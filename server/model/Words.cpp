#include "server/model/Words.h"

#include <algorithm>

namespace server {

bool isFitToShow(const World& world, std::string_view text, size_t maxBytes) {
  return !text.empty() && text.size() <= maxBytes &&
         std::ranges::none_of(world.content()["filter"].items(),
                              [text](const Json& word) { return text.find(word.asString()) != text.npos; });
}

bool hasControlCharacter(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The second range is written C2 80 to C2 9F.
    const bool secondRange = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (byte < 0x20 || byte == 0x7F || secondRange) return true;
  }
  return false;
}

}  // namespace server
