/*
 * Reads and writes UTF-8. Counting, cutting and decoding all step through pop, so they agree on
 * where a character ends and count a damaged byte alike.
 */
#include "engine/core/Utf8.h"

#include <bit>

char32_t Utf8::pop(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: none for ASCII, three for 0xE2. A single one marks a
  // continuation byte, which cannot begin a character.
  const auto size = static_cast<size_t>(std::countl_one(lead));
  text.remove_prefix(1);
  if (size == 0) return lead;
  if (size == 1 || size > 4 || text.size() < size - 1) return kReplacement;

  // The mask keeps the lead's payload: 0xE2 has size 3, so 0x0F leaves 2, and E2 82 AC becomes
  // 0x20AC.
  char32_t character = lead & (0x7F >> size);
  for (const char byte : text.substr(0, size - 1)) {
    // Only the lead is gone from the text by now, so the bytes after it are read afresh.
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  text.remove_prefix(size - 1);
  return character;
}

bool Utf8::isInvisibleControl(char32_t character) {
  return (character >= 0x200B && character <= 0x200F) || (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2060 && character <= 0x2069) || character == 0xFEFF;
}

std::u32string Utf8::decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += pop(text);
  return characters;
}

std::string Utf8::encode(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  const size_t size = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  std::string bytes(size, '\0');
  for (size_t i = size - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
  // Size 2 shifts to 0x3FC0, whose low byte 0xC0 is the marker; the cast drops the rest.
  bytes[0] = static_cast<char>((0xFF00 >> size) | character);
  return bytes;
}

size_t Utf8::length(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) pop(text);
  return count;
}

std::string_view Utf8::prefix(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) pop(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string_view Utf8::truncate(std::string_view text, size_t bytes) {
  size_t fitting = 0;
  for (std::string_view rest = text; !rest.empty();) {
    pop(rest);
    // A character that straddles the limit is left out whole.
    if (text.size() - rest.size() > bytes) break;
    fitting = text.size() - rest.size();
  }
  return text.substr(0, fitting);
}
