/*
 * Reads numbers from text and narrows doubles to integers without exceptions or undefined casts.
 * Text loses its blanks and plus sign first and then goes to from_chars, while doubles are clamped
 * before the cast.
 */
#include "net/wire/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// from_chars accepts neither leading blanks nor a plus sign.
std::string_view skipPrefix(std::string_view text) {
  // For a text of blanks alone the search gives npos, and the minimum then removes the whole text.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}

template <class Int>
Int parseInteger(std::string_view text) {
  text = skipPrefix(text);
  Int value = 0;
  // On a text without a number `value` keeps its 0, and trailing characters are ignored: "12abc"
  // reads 12.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
    return text.starts_with('-') ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
  }
  return value;
}

template <class Int>
Int saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // The 64-bit maximum rounds up to 2^63 as a double, which no longer fits, so equality must be
  // caught here too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

}  // namespace

namespace Decimal {

int toInt(std::string_view text) { return parseInteger<int>(text); }

std::int64_t toInt64(std::string_view text) { return parseInteger<std::int64_t>(text); }

double toDouble(std::string_view text) {
  text = skipPrefix(text);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan"; both read 0.
  return std::isfinite(value) ? value : 0;
}

int truncate(double value) { return saturate<int>(value); }

std::int64_t truncate64(double value) { return saturate<std::int64_t>(value); }

}  // namespace Decimal
