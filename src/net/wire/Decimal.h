#pragma once

#include <cstdint>
#include <string_view>

// Numbers that arrive as text or with a fraction. Nothing here fails or depends on the locale: a text that does not
// begin with a number reads 0, and a value beyond the result's range is held at its limit.
namespace Decimal {

int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
double toDouble(std::string_view text);

// Toward zero, like a cast, but defined for every value.
int truncate(double value);
std::int64_t truncate64(double value);

}  // namespace Decimal
