#include "data/rules/Names.h"

#include <algorithm>
#include <array>

namespace {

// The directional controls, as UTF-8.
constexpr std::array<std::string_view, 11> kDirectionControls = {
    "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
};

}  // namespace

namespace Names {

bool hasControlCharacter(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The second range is written C2 80 to C2 9F.
    const bool secondRange = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (byte < 0x20 || byte == 0x7F || secondRange) return true;
  }
  return std::ranges::any_of(kDirectionControls,
                             [text](std::string_view control) { return text.find(control) != text.npos; });
}

}  // namespace Names
