/*
 * Checks that JSON numbers are read to the nearest double, that text comes back in compact form,
 * and that malformed or overflowing input is refused.
 */
#include "server/core/Json.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(Json, ReadsEveryNumberExactlyAndRefusesOnlyThoseTooLarge) {
  const struct {
    const char* text;
    double value;
  } numbers[] = {
      {"0.30000000000000004", 0.30000000000000004},
      {"29.5", 29.5},
      {"-7", -7},
      {"9007199254740993", 9007199254740992},
      {"18446744073709551616", 18446744073709551616.0},
      {"4.9e-324", 4.9e-324},
      {"1e-400", 0},
      // Tiny, with many digits: RapidJSON's exact reading makes these huge, or not a number.
      {"0.00000000000000000000000000000000000001e-300", 0},
      {"1000000000000000000000e-345", 0},
  };
  for (const auto& [text, value] : numbers) {
    SCOPED_TRACE(text);
    const auto json = Json::parse(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->asDouble(), value);
  }
  // Must stay an integer: as a double it would round up to 9223372036854775808.
  EXPECT_EQ(Json::parse("9223372036854775807")->asLong(), 9223372036854775807);
  EXPECT_EQ(Json::parse(R"({"x": [1, 2.5, "3"]})")->text(), R"({"x":[1,2.5,"3"]})");
  // Too large a number is refused, while one too small simply reads as 0 above.
  for (const char* bad : {"1e400", "-1e400", "01", "1.", "[1,]", "{\"a\": 1} x"}) EXPECT_FALSE(Json::parse(bad)) << bad;
}

}  // namespace
}  // namespace server
