#pragma once

#include <string>
#include <string_view>

namespace Utf8 {
inline constexpr char32_t kReplacement = 0xFFFD;

// Takes the first character off a text that is not empty. A damaged one takes one byte and reads as kReplacement.
char32_t pop(std::string_view& text);
std::u32string decode(std::string_view text);
std::string encode(char32_t character);

// The characters that steer the text around them and are never drawn: zero-width spaces and joiners, the marks and
// embeddings of the direction of writing, the byte order mark. No typeface need have glyphs for them.
bool isInvisibleControl(char32_t character);

size_t length(std::string_view text);
// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);
// As many whole characters as fit in `bytes`.
std::string_view truncate(std::string_view text, size_t bytes);
}  // namespace Utf8
