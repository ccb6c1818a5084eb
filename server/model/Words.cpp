/*
 * Checks text against a length limit and the content's filter words, which match as exact
 * substrings, even inside longer words.
 */
#include "server/model/Words.h"

#include <algorithm>

namespace server {

bool isFitToShow(const World& world, std::string_view text, size_t maxBytes) {
  return !text.empty() && text.size() <= maxBytes &&
         std::ranges::none_of(world.content()["filter"].items(),
                              [text](const Json& word) { return text.find(word.asString()) != text.npos; });
}

}  // namespace server
