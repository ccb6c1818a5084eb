#pragma once

#include <string_view>

#include "engine/text/GlyphLabels.h"

// A picture of digits, with the characters before '0' that it uses for its signs.
struct DigitAtlas {
  const char* picture;
  Size cell;
  char firstCharacter;

  // A label anchored at its lower-left corner.
  AtlasLabel* label(std::string_view text) const;
  AtlasLabel* label(int64_t number) const;
  // Has the picture released at the next scene change. `label` does that itself.
  void registerForRelease() const;
};

namespace Digits {
inline constexpr DigitAtlas kNumber{"ui/number.png", {24, 30}, '.'};    // '.' minus, '/' plus
inline constexpr DigitAtlas kNumber2{"ui/number2.png", {16, 30}, '.'};  // '/' slash
inline constexpr DigitAtlas kNumber3{"ui/number3.png", {18, 24}, '.'};  // '/' minus
inline constexpr DigitAtlas kNumber5{"ui/number5.png", {16, 22}, '.'};
inline constexpr DigitAtlas kNumber6{"ui/number6.png", {24, 36}, '/'};  // '/' times
inline constexpr DigitAtlas kNumber7{"ui/number7.png", {24, 36}, '/'};  // '/' minus
inline constexpr DigitAtlas kNumber8{"ui/number8.png", {24, 36}, '.'};  // '.' colon, '/' slash
inline constexpr DigitAtlas kLevelUp{"ui/levelupnumber.png", {40, 32}, '0'};
}  // namespace Digits
