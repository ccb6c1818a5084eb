#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>

bool isWebAddress(std::string_view text) {
  const auto hasScheme = [text](std::string_view scheme) {
    return text.size() > scheme.size() && std::ranges::equal(text.substr(0, scheme.size()), scheme, {},
                                                             [](unsigned char c) { return std::tolower(c); });
  };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); });
}
