/*
 * Turns bytes into base64 text and back, three bytes to four characters, with one alphabet serving
 * both directions through a reverse table built at compile time.
 */
#include "net/wire/CryptologyUtil.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto kDigits = [] {
  std::array<std::uint8_t, 256> digits{};
  // 255 marks a byte outside the alphabet, since real digits end at 63.
  digits.fill(255);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    digits[static_cast<std::uint8_t>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return digits;
}();

unsigned digitOf(char c) { return kDigits[static_cast<std::uint8_t>(c)]; }

}  // namespace

namespace CryptologyUtil {

std::string encode64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    unsigned bits = 0;
    for (std::size_t i = 0; i < 3; ++i)
      bits = bits << 8 | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0U);
    // A group of n bytes fills n + 1 digits and pads the rest: "M" becomes 0x4D0000 with its zero
    // fill and gives "TQ==".
    for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::string decode64(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3 + 2);
  for (std::size_t start = 0; start < text.size(); start += 4) {
    const std::string_view group = text.substr(start, 4);
    for (std::size_t i = 1; i < group.size(); ++i) {
      if (i > 1 && group[i] == '=') return bytes;
      // Each character after the first completes one byte: in "TQ==", T is 19 and Q is 16, so 19
      // << 2 | 16 >> 4 is 77, which is "M".
      bytes += static_cast<char>(digitOf(group[i - 1]) << (2 * i) | digitOf(group[i]) >> (6 - 2 * i));
    }
  }
  return bytes;
}

}  // namespace CryptologyUtil
