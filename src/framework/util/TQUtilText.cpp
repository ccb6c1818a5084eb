/*
 * Cuts, tests, converts and rewrites texts, and adds two small time helpers. Most of it works on
 * bytes, while insertNewline and WStrToUTF8 go by whole characters. The only state is the break
 * count that insertNewline leaves in a shared LastWrap, so colNum must be read before the next
 * wrap overwrites it.
 */
#include <algorithm>
#include <cctype>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "engine/core/Utf8.h"
#include "framework/util/TQUtil.h"

namespace {

constexpr double kNarrowByteWidth = 0.57;
constexpr size_t kIdeographBytes = 3;

struct LastWrap {
  int breaks = 0;
};

// An ideograph is 1 wide, and any other byte narrow. A four-byte character counts as an ideograph and a byte.
float widen(float lineWidth, size_t bytes) {
  // A two-byte letter adds 1.14 and a four-byte character 1.57.
  if (bytes >= kIdeographBytes) {
    lineWidth += 1;
    bytes -= kIdeographBytes;
  }
  for (; bytes > 0; --bytes) lineWidth = static_cast<float>(lineWidth + kNarrowByteWidth);
  return lineWidth;
}

}  // namespace

std::string TQUtil::readFile(std::string_view path) { return Assets::read(path).value_or(""); }

std::vector<std::string> TQUtil::Split(std::string_view text, std::string_view delimiters) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // Each cut drops the text up to and including the delimiter, so the search restarts at the
  // front. "a,b;" cut at ",;" gives "a", "b" and an empty piece.
  for (size_t cut = 0; (cut = text.find_first_of(delimiters)) != std::string_view::npos; text.remove_prefix(cut + 1)) {
    pieces.emplace_back(text.substr(0, cut));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> TQUtil::split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // A delimiter at the front ends the loop: "a,,b" gives "a" and ",b". Unlike Split, "a,b," gives
  // no empty piece at the end.
  for (size_t cut = 0; (cut = text.find(delimiter)) != std::string_view::npos && cut > 0; text.remove_prefix(cut + 1)) {
    pieces.emplace_back(text.substr(0, cut));
  }
  if (!text.empty()) pieces.emplace_back(text);
  return pieces;
}

bool TQUtil::containStr(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool TQUtil::strStartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool TQUtil::strEndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

bool TQUtil::isDigit(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

bool TQUtil::checkWordandNum(std::string_view text) {
  // The range test comes first because some locales count bytes from 0x80 up as letters.
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

std::string TQUtil::pictureBaseName(std::string_view name) {
  // The name is not empty here, so split returns at least one piece; ".png" alone comes back
  // whole.
  return name.ends_with(".png") ? split(name, ".").front() : std::string(name);
}

std::string TQUtil::insertNewline(std::string_view text, int width) {
  std::string result;
  int breaks = 0;
  float lineWidth = 0;
  while (!text.empty()) {
    const std::string_view character = Utf8::prefix(text, 1);
    text.remove_prefix(character.size());
    result += character;
    lineWidth = widen(lineWidth, character.size());
    // The break follows the character that reaches the width: at width 2, three narrow letters
    // make 1.71 and the fourth 2.28. A text that ends right there ends with a newline.
    if (static_cast<int>(lineWidth) >= width) {
      result += '\n';
      lineWidth = 0;
      ++breaks;
    }
  }
  singleton<LastWrap>()->breaks = breaks;
  return result;
}

int TQUtil::colNum() { return singleton<LastWrap>()->breaks; }

std::array<int, 3> TQUtil::calculateSecondTime(int seconds) {
  return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

int64_t TQUtil::getCurrentTime() { return Clock::nowMs(); }

std::string TQUtil::transCharVectorToString(const std::vector<char>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string TQUtil::WStrToUTF8(std::u32string_view text) {
  std::string result;
  // Unicode ends at 0x10FFFF, so a larger value becomes a question mark.
  for (const char32_t character : text) result += character > 0x10FFFF ? "?" : Utf8::encode(character);
  return result;
}

void TQUtil::replace_all(std::string& text, std::string_view from, std::string_view to) {
  do {
    // With "aa" to "a", "aaaa" becomes "aa" and then "a". When the replacement contains the
    // pattern, a single pass is made, as repeating would grow the text forever.
    replace_distinct(text, from, to);
  } while (!containStr(to, from) && containStr(text, from));
}

void TQUtil::replace_distinct(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop below would not end.
  if (from.empty()) return;
  // Continues behind the inserted text, so a replacement is not searched again: "a" to "aa" turns
  // "aa" into "aaaa".
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}
